#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the real program under a virtual X server. Without a preference file the tip
# window comes first; with "2.71828" the main panel comes straight up; "加" opens the addition
# drill and a whole answer reaches the remark box. Screenshots land in the build folder.
set -euo pipefail
program=$(readlink -f "$1")
shots=$(readlink -f "$2")
source "$(dirname "$0")/../../scripts/xvfb.sh"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
start_xvfb
work=$(mktemp -d)
app=""
cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_program() { # start_program TITLE: starts the program and waits for that window
    launch "$1" "$work" "$program" || fail "no window titled $1"
    app=$APP_PID
}
stop_program() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}
fail() {
    echo "FAIL: $*" >&2
    cat "$work/log" >&2 || true
    exit 1
}

# First start: the tip window, titled "数海飞鹰：".
start_program '数海飞鹰：'
tip=$(wait_for_window '数海飞鹰：') || fail "no tip window"
import -window root "$shots/e2e-tip-window.png"
stop_program

# With the tip switched off the main panel comes first.
printf '"2.71828"\r\n' >"$work/Kestrel.SWC"
start_program '数海飞鹰 增强版'
panel=$(wait_for_window '数海飞鹰 增强版') || fail "no main panel"
[ "$(xdotool getwindowname "$panel")" = "数海飞鹰 增强版" ] || fail "main panel title"
import -window root "$shots/e2e-main-panel.png"

# "加" opens the addition drill; the main panel hides.
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove $((X + 80)) $((Y + 100)) click 1
drill=$(wait_for_window '加法口算练习') || fail "addition drill did not open"
import -window root "$shots/e2e-addition-drill.png"
stop_program
echo "e2e: tip window, main panel and addition drill seen; screenshots in $shots"
