#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the learning record window over a sample record of six weeks, at scale 1 and
# 2, on a virtual X server: build/record-window-1x.png and build/record-window-2x.png
# (SHUHAI_BUILD names another build folder).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SHUHAI_BUILD:-build}
cmake --build "$build" --target shuhai record_sample
source scripts/xvfb.sh
XVFB_SCREEN=2600x1800x24 start_xvfb # room for the window at scale 2
work=$(mktemp -d)
trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_xvfb; rm -rf "$work"' EXIT
export LANG=C.UTF-8 HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME/shuhai"
"$build"/record_sample "$XDG_DATA_HOME/shuhai/record.sqlite3"
# The preference skips the start-up tip.
printf '"2.71828"\r\n' >"$work/Kestrel.SWC"
for scale in 1 2; do
    if ! QT_SCALE_FACTOR=$scale launch '数海飞鹰' "$work" "$PWD/$build/shuhai" >/dev/null; then
        echo "The main panel did not appear." >&2
        exit 1
    fi
    xdotool windowfocus --sync "$APP_WINDOW" key ctrl+r 2>/dev/null
    window=$(wait_for_window '学习记录') || { echo "The record window did not appear." >&2; exit 1; }
    sleep 1 # let the window settle before the picture is taken
    import -window "$window" "$build/record-window-${scale}x.png"
    echo "$build/record-window-${scale}x.png"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
done
