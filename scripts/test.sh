#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the form-model tests and the short
# monkey soak (also under AddressSanitizer and UndefinedBehaviorSanitizer), a few seconds of
# each fuzz target on its corpus, the cue files, the Qt binding's offscreen tests with the Qt
# monkey, and the end-to-end checks of the real program under a virtual X server; then the
# browser build's checks (scripts/web.sh --test): the same tests compiled to WebAssembly under
# Node and the page's end-to-end checks in headless Chromium and Firefox.
# Every build here treats warnings as errors (SHUHAI_WERROR); the main build is a Release build,
# the one packagers make.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build-sanitize -G Ninja -DSHUHAI_WITH_QT=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DSHUHAI_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    >/dev/null
cmake --build build-sanitize
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

# The fuzz targets need clang and libFuzzer; fuzz/run.sh also runs them for longer.
CC=clang-14 CXX=clang++-14 cmake -S fuzz -B build-fuzz -G Ninja -DSHUHAI_WERROR=ON >/dev/null
cmake --build build-fuzz
fuzz/run.sh build-fuzz 10

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHUHAI_WERROR=ON >/dev/null
cmake --build build
(cd build && ctest --output-on-failure -j"$jobs")

scripts/web.sh --test
