#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long monkey campaign: the test-desktop monkey over many seeds, each seed in a child
# process (so that a crash or a hang is caught and shrunk too), on both cores; then the Qt
# monkey offscreen for longer. Each failing seed prints its shortest event list, which
# `monkey --replay FILE` plays again.
#   tests/monkey/soak.sh BUILD_DIR [SEEDS (1-2000)] [EVENTS_PER_SEED (1000)] [QT_EVENTS (10000)]
# BUILD_DIR is a build of this repository (RelWithDebInfo, or the sanitizer build for a slower
# campaign under AddressSanitizer and UndefinedBehaviorSanitizer; QT_EVENTS 0 skips the Qt
# monkey, which a build without Qt lacks anyway).
set -euo pipefail
build=$(cd "${1:?usage: tests/monkey/soak.sh BUILD_DIR [SEEDS] [EVENTS_PER_SEED] [QT_EVENTS]}" && pwd)
seeds=${2:-1-2000}
events=${3:-1000}
qt_events=${4:-10000}
first=${seeds%-*}
last=${seeds#*-}
middle=$(((first + last) / 2))

status=0
"$build/monkey" --fork --seeds "$first-$middle" --events "$events" >"$build/soak-1.log" &
one=$!
"$build/monkey" --fork --seeds "$((middle + 1))-$last" --events "$events" >"$build/soak-2.log" &
two=$!
wait "$one" || status=1
wait "$two" || status=1
cat "$build/soak-1.log" "$build/soak-2.log"

if [ "$qt_events" -gt 0 ] && [ -x "$build/tests/monkey/qt_monkey_tests" ]; then
    QT_MONKEY_SEEDS=101-$((100 + (qt_events + 2499) / 2500)) QT_MONKEY_EVENTS=2500 \
        QT_QPA_PLATFORM=offscreen "$build/tests/monkey/qt_monkey_tests" \
        --gtest_filter='QtMonkey.*' >"$build/soak-qt.log" 2>&1 || status=1
    grep -E -A12 '^Qt monkey|Failure' "$build/soak-qt.log" || true
fi
exit $status
