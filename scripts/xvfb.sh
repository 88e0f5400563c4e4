# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for running the program on a virtual X server; source this file.
#   start_xvfb            starts Xvfb on a free display and exports DISPLAY
#   wait_for_window NAME  waits (up to 60 s) until a window whose title contains NAME is mapped
#   launch NAME DIR CMD...  starts CMD in DIR (output in DIR/log) and waits for a window whose
#                         title contains NAME; a start that the X server refused is retried.
#                         Sets APP_PID and prints the window id.
#   stop_xvfb             stops the server

start_xvfb() {
    XVFB_DIR=$(mktemp -d)
    # -displayfd lets the server pick a free display number and report it.
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$XVFB_DIR/display" \
        >"$XVFB_DIR/log" 2>&1 &
    XVFB_PID=$!
    local waited=0
    until [ -s "$XVFB_DIR/display" ]; do
        if ! kill -0 "$XVFB_PID" 2>/dev/null || [ $waited -ge 300 ]; then
            echo "Xvfb did not start:" >&2
            cat "$XVFB_DIR/log" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -n1 "$XVFB_DIR/display")"
    until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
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
    local name=$1 dir=$2 attempt
    shift 2
    for attempt in 1 2 3; do
        (cd "$dir" && exec "$@") >"$dir/log" 2>&1 &
        APP_PID=$!
        local tries=0
        while kill -0 "$APP_PID" 2>/dev/null && [ $tries -lt 600 ]; do
            if xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1 | grep -q .; then
                xdotool search --onlyvisible --name "$name" | head -n1
                return 0
            fi
            tries=$((tries + 1))
            sleep 0.1
        done
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
        # Only a start the X server refused is worth another try.
        grep -q "could not connect to display" "$dir/log" || return 1
    done
    return 1
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait "${XVFB_PID:-}" 2>/dev/null || true
    rm -rf "${XVFB_DIR:-}"
}
