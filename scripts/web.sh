#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the program for the web, compiled to WebAssembly by
# Debian's emscripten, in build-web: the static site in build-web/site/ (the page, its script
# and style, one .wasm module, the cues) and the tests.
#   web.sh               builds
#   web.sh --test [--shots]  builds, then runs the model, web, record and learning tests
#                        under node and the page's end-to-end check in headless Chromium and
#                        Firefox ESR (tests/web/page_e2e.mjs; its screenshots land in
#                        build-web/shots/BROWSER/); --shots also takes every window at pixel
#                        ratios 1 and 2 in both (tests/web/window_shots.mjs, into
#                        build-web/shots/windows-BROWSER/; about two minutes more)
#   web.sh --serve       builds, then serves build-web/site on a free port of 127.0.0.1 and
#                        prints the address (Ctrl+C ends it)
#   web.sh --shots       builds, then takes every window alone at pixel ratios 1 and 2 in
#                        both browsers (into build-web/shots/windows-BROWSER/)
# The learning record's SQLite and the companion tools' GMP are compiled from Debian's sources,
# which deps.sh web fetches (scripts/sqlite_source.sh, scripts/gmp_web.sh; GMP's first build
# takes a few minutes).
# SHUHAI_WEB_BUILD names another build folder than build-web (one per working copy or helper).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SHUHAI_WEB_BUILD:-build-web}"
mode="${1:-}"
case "$mode" in
"" | --serve | --shots) ;;
--test) [[ "${2:-}" == "" || "${2:-}" == --shots ]] || mode=wrong ;;
*) mode=wrong ;;
esac
if [ "$mode" = wrong ]; then
    echo "usage: $0 [--test [--shots] | --serve | --shots]" >&2
    exit 2
fi

scripts/deps.sh web
# The record and the companion tools are asked for outright: a build folder configured before
# SQLite or GMP was there has them off.
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHUHAI_WERROR=ON \
    -DSHUHAI_WITH_RECORD=ON -DSHUHAI_WITH_COMPANION=ON >/dev/null
cmake --build "$build" -j2

# Serves the site on a free port of the loopback address; prints the address as its first line.
# The server takes the place of the shell that runs it, so that its id is the one to stop.
serve() {
    exec python3 -u -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
http.server.SimpleHTTPRequestHandler.extensions_map[".wasm"] = "application/wasm"
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(f"http://127.0.0.1:{server.server_port}/", flush=True)
server.serve_forever()
' "$build/site"
}

# Starts the server in the background and sets ADDRESS; it stops when the script ends.
serve_in_background() {
    SERVER_LOG=$(mktemp)
    serve >"$SERVER_LOG" 2>/dev/null &
    SERVER_PID=$!
    trap 'kill "$SERVER_PID" 2>/dev/null || true; rm -f "$SERVER_LOG"' EXIT
    for _ in $(seq 1 300); do
        [ -s "$SERVER_LOG" ] && break
        sleep 0.1
    done
    ADDRESS=$(head -n1 "$SERVER_LOG")
    [ -n "$ADDRESS" ] || { echo "the page's server did not start" >&2; exit 1; }
}

# Every window alone at pixel ratios 1 and 2, in each browser.
take_shots() {
    local browser status=0
    for browser in chromium firefox; do
        node tests/web/window_shots.mjs "$browser" "$ADDRESS" "$build/shots/windows-$browser" ||
            status=1
    done
    return $status
}

case "$mode" in
--test)
    (cd "$build" && ctest --output-on-failure)
    serve_in_background
    # Each browser starts with a fresh profile on a port of its own; the second runs even when
    # the first fails.
    failed=0
    for browser in chromium firefox; do
        node tests/web/page_e2e.mjs "$browser" "$ADDRESS" "$build/shots/$browser" || failed=1
    done
    node tests/web/offline_check.mjs "$build/site" || failed=1
    if [ "${2:-}" = --shots ]; then
        take_shots || failed=1
    fi
    [ "$failed" -eq 0 ] || exit 1
    ;;
--serve)
    serve 2>/dev/null
    ;;
--shots)
    serve_in_background
    take_shots
    ;;
esac
