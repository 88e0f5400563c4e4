#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: cues really reach the sound server, every time. A private PulseAudio with a null
# sink records its monitor while the program greets and a learner answers a drill of many
# questions right through AT-SPI (cue_drill_e2e.py); every right answer must be heard.
#     cue_plays_e2e.sh PROGRAM [QUESTIONS]
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work"/*.log >&2 || true
    exit 1
}
poll() { # poll TRIES COMMAND...: retries every 0.1 s
    local tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -le 0 ] && return 1
        sleep 0.1
    done
}

if ! command -v pulseaudio >/dev/null; then
    echo "SKIP: no pulseaudio server to record from"
    exit 77
fi
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    -L module-native-protocol-unix -L "module-null-sink sink_name=nullsink" >"$work/pa.log" 2>&1 &
pids+=($!)
poll 300 pactl info || fail "sound server did not start"
pactl set-default-sink nullsink
# A silent keeper stream keeps the sink running in real time.
pacat --device=nullsink /dev/zero >"$work/keeper.log" 2>&1 &
pids+=($!)
sink_running() { pactl list short sinks | grep -q 'nullsink.*RUNNING'; }
poll 300 sink_running || fail "null sink not running"

start_xvfb
dbus-run-session -- /usr/bin/python3 "$here/cue_drill_e2e.py" "$program" "$work" ${2:+"$2"} ||
    fail "the cues of a drill were not all heard"
