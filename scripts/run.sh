#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts 数海飞鹰. Without a display it runs the program
# on a virtual X server for a few seconds and saves a screenshot of the main panel instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# The same build type as scripts/test.sh, which shares the build folder.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target shuhai
cd build
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./shuhai
fi

echo "No display found: running 数海飞鹰 on a virtual X server for a few seconds instead."
source ../scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT
export LANG=C.UTF-8
# A scratch working directory whose preference skips the start-up tip, so the main panel comes
# straight up and the learner's own preference file is left alone.
demo=$(mktemp -d)
printf '"2.71828"\r\n' >"$demo/Kestrel.SWC"
(cd "$demo" && exec "$OLDPWD/shuhai") >shuhai.log 2>&1 &
app=$!
window=$(wait_for_window '数海飞鹰') || { echo "The main panel did not appear." >&2; exit 1; }
sleep 2 # let the panel settle before the picture is taken
import -window root main-panel.png
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
rm -rf "$demo"
echo "Screenshot of the main panel (window $window): $(pwd)/main-panel.png"
