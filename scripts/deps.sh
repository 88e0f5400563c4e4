#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for building and running (deps.sh run), for
# building and testing (deps.sh test) or for the web build and its tests under node (deps.sh
# web, which also makes SQLite's amalgamation and GMP for WebAssembly from Debian's sources).
# Uses sudo when not run as root.
set -euo pipefail

run_packages=(build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev
    libgmp-dev libsqlite3-dev fonts-wqy-microhei fonts-dejavu-core xvfb xauth xdotool x11-utils imagemagick)
test_packages=("${run_packages[@]}" libgtest-dev pulseaudio-utils sox dbus at-spi2-core
    python3-pyatspi desktop-file-utils appstream dpkg-dev file debootstrap
    clang-14 libclang-rt-14-dev)
# GoogleTest comes as sources here (googletest), compiled by emcc with the tests. The page is
# driven in Debian's chromium and firefox-esr, headless, with the system's Chinese font.
web_packages=(cmake ninja-build emscripten nodejs googletest chromium firefox-esr fonts-wqy-microhei
    librsvg2-bin)
# The cue check runs a private PulseAudio server; a desktop whose sound runs on PipeWire keeps
# it (installing pulseaudio there would replace pipewire-pulse) and skips that one check.
if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
    test_packages+=(pulseaudio)
fi

# The web build's SQLite and GMP are made from Debian's sqlite3 and gmp sources
# (scripts/sqlite_source.sh, scripts/gmp_web.sh): these unpack them, make SQLite's amalgamation
# and GMP's tables, and run GMP's configure.
web_source_packages=(dpkg-dev tcl m4 make gcc libc6-dev)

case "${1:-run}" in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
web) wanted=("${web_packages[@]}" "${web_source_packages[@]}") ;;
*) echo "usage: $0 run|test|web" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# Made as the user who builds, into that user's cache, with no change to the machine's apt.
if [ "${1:-run}" = web ]; then
    "$(dirname "$0")/sqlite_source.sh"
    "$(dirname "$0")/gmp_web.sh"
fi
