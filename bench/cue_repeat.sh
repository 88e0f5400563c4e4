#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs cue_repeat on a private PulseAudio server with a null sink, so that every play really
# opens an audio stream; prints its memory and live-effect reports.
#     bench/cue_repeat.sh BUILD_DIR [cut-off plays] [whole plays]
set -euo pipefail
build=$(readlink -f "$1")
shift
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    -L module-native-protocol-unix -L "module-null-sink sink_name=nullsink" >"$work/pa.log" 2>&1 &
pids+=($!)
until pactl info >/dev/null 2>&1; do sleep 0.1; done
pactl set-default-sink nullsink
pacat --device=nullsink /dev/zero &
pids+=($!)
until pactl list short sinks | grep -q 'nullsink.*RUNNING'; do sleep 0.1; done
cd "$work" && "$build/cue_repeat" "$@"
