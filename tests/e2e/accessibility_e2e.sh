#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs an end-to-end check that drives the program through AT-SPI (by default
# accessibility_e2e.py): the program under a virtual X server with its accessibility bridge
# on, inside a private D-Bus session with its own AT-SPI bus.
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
script=${2:-accessibility_e2e.py}
source "$here/../../scripts/xvfb.sh"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
start_xvfb
trap 'stop_xvfb; rm -rf "$work"' EXIT
dbus-run-session -- /usr/bin/python3 "$here/$script" "$program" "$work"
