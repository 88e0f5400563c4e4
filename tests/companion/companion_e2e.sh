#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: each companion tool program under a virtual X server opens its one window under
# its caption, and Esc in that window ends the program. Screenshots land in the given folder.
set -euo pipefail
tools=$(readlink -f "$1")
shots=$(readlink -f "$2")
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
work=$(mktemp -d)
app=""
cleanup() {
    # Every step runs even when the program is gone already, so the X server never outlives us.
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
start_xvfb

fail() {
    echo "FAIL: $*" >&2
    cat "$work/log" >&2 || true
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "the X server has gone:" >&2
        cat "$XVFB_DIR/log" >&2
    fi
    exit 1
}

# The catalogue's rows as "program|title", its comments and blank lines left out.
catalogue=$(sed -e '/^[[:space:]]*#/d' -e '/^[[:space:]]*$/d' -e 's/[[:space:]]*|[[:space:]]*/|/g' \
    "$here/../../companion/catalogue.txt" | cut -d'|' -f1,2)
count=0
while IFS='|' read -r program caption; do
    launch "$caption" "$work" "$tools/$program" >/dev/null ||
        fail "$program: no window titled $caption"
    app=$APP_PID window=$APP_WINDOW
    [ "$(xdotool getwindowname "$window")" = "$caption" ] || fail "$program: title"
    import -window "$window" "$shots/e2e-$program.png" || fail "$program: screenshot"
    xdotool windowfocus --sync "$window" key Escape || fail "$program: Esc not sent"
    for _ in $(seq 600); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "$program: Esc did not end it"
    wait "$app" || fail "$program: ended with an error"
    app=""
    [ "$(ls -A "$work")" = "log" ] || fail "$program: wrote files"
    count=$((count + 1))
done <<<"$catalogue"
[ "$count" -gt 0 ] || fail "no tools in the catalogue"
echo "e2e: all $count tools opened under their captions and ended by Esc; screenshots in $shots"
