# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for running the program on a virtual X server; source this file.
#   start_xvfb            starts Xvfb on a free display and exports DISPLAY (a screen of
#                         1280x900, or XVFB_SCREEN such as 2600x1800x24)
#   wait_for_window NAME  waits (up to 60 s) until a window whose title contains NAME is mapped
#   launch NAME DIR CMD...  starts CMD in DIR (output in DIR/log) and waits (up to 60 s) for a
#                         window whose title contains NAME; fails if the program ends first.
#                         Sets APP_PID and APP_WINDOW and prints the window id.
#   stop_xvfb             stops the server

start_xvfb() {
    XVFB_DIR=$(mktemp -d)
    # -displayfd lets the server pick a free display number and report it. -noreset keeps the
    # server as it is when its last client disconnects (the readiness probe below, a finished
    # program): without it the server resets then, and a program that connects during the
    # reset is refused.
    Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1280x900x24}" -nolisten tcp 3>"$XVFB_DIR/display" \
        >"$XVFB_DIR/log" 2>&1 &
    XVFB_PID=$!
    local waited=0
    until [ -s "$XVFB_DIR/display" ] && xdpyinfo -display ":$(head -n1 "$XVFB_DIR/display")" \
        >/dev/null 2>&1; do
        if ! kill -0 "$XVFB_PID" 2>/dev/null || [ $waited -ge 600 ]; then
            echo "Xvfb did not start:" >&2
            cat "$XVFB_DIR/log" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -n1 "$XVFB_DIR/display")"
}

wait_for_window() {
    local name=$1 tries=0
    until xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1 | grep -q .; do
        tries=$((tries + 1))
        [ $tries -ge 600 ] && return 1
        sleep 0.1
    done
    xdotool search --onlyvisible --name "$name" | head -n1
}

launch() {
    local name=$1 dir=$2 tries=0
    shift 2
    (cd "$dir" && exec "$@") >"$dir/log" 2>&1 &
    APP_PID=$!
    while kill -0 "$APP_PID" 2>/dev/null && [ $tries -lt 600 ]; do
        APP_WINDOW=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)
        if [ -n "$APP_WINDOW" ]; then
            echo "$APP_WINDOW"
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    return 1
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait "${XVFB_PID:-}" 2>/dev/null || true
    rm -rf "${XVFB_DIR:-}"
}
