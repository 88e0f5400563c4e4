#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: a cue really reaches the sound server. A private PulseAudio with a null sink
# records its monitor while the program starts and plays its greeting; the recording must not
# be silent.
set -euo pipefail
program=$(readlink -f "$1")
source "$(dirname "$0")/../../scripts/xvfb.sh"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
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
parec --device=nullsink.monitor --format=s16le --rate=22050 --channels=1 >"$work/rec.raw" &
pids+=($!)

start_xvfb
printf '"2.71828"\r\n' >"$work/Kestrel.SWC"
launch '数海飞鹰 增强版' "$work" "$program" >/dev/null || fail "no main panel"
pids+=("$APP_PID")

loud() {
    local rms
    rms=$(sox -t raw -e signed -b 16 -r 22050 -c 1 "$work/rec.raw" -n stat 2>&1 |
        awk '/RMS +amplitude/ {print $3}')
    awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.001) }'
}
poll 600 loud || fail "the greeting cue was not heard"
echo "e2e: the greeting cue reached the sound server"
