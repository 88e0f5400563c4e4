#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the form models and their tests for the web, compiled to
# WebAssembly by Debian's emscripten, in build-web; `web.sh --test` then runs the model tests
# under node. The learning record (SQLite) and the companion tools (GMP) are not in this build.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"") run_tests=false ;;
--test) run_tests=true ;;
*) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

scripts/deps.sh web
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHUHAI_WERROR=ON >/dev/null
cmake --build build-web
if $run_tests; then
    (cd build-web && ctest --output-on-failure)
fi
