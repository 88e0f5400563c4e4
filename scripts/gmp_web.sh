#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GMP with its C++ interface for the web build (the companion tools' exact numbers) from
# Debian's gmp source package, with Debian's patches, compiled by emcc, into a folder (by
# default the one the web build looks in: ${XDG_CACHE_HOME:-~/.cache}/shuhai/gmp-wasm, with
# lib/libgmp.a, lib/libgmpxx.a and include/). Built again only when the archive's gmp or
# emscripten has changed. Takes a few minutes: most of it is configure, whose every check
# links a program with emcc.
# Needs apt-get, dpkg-source (dpkg-dev), flock, emscripten, m4, make and a C compiler for the
# build machine (GMP's tables are made by small programs run during its build).
set -euo pipefail

out="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/shuhai/gmp-wasm}"
here=$(dirname "$0")

# One build at a time: a second waits, then finds the first one's.
mkdir -p "$(dirname "$out")"
exec 8>"$out.lock"
flock 8

# awk reads the whole answer: emcc fails when a reader such as head goes before it ends.
emscripten=$(emcc --version | awk 'NR == 1 { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+[.][0-9]+[.][0-9]+$/) print $i }')
built=""
if [ -s "$out/lib/libgmp.a" ] && [ -s "$out/lib/libgmpxx.a" ] && [ -s "$out/include/gmpxx.h" ]; then
    built=$(cat "$out/VERSION" 2>/dev/null || true)
    archive=$("$here/debian_source.sh" --version gmp)
    # Offline, what is built stays.
    if [ -z "$archive" ] || [ "$built" = "$archive emcc-$emscripten" ]; then
        exit 0
    fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$("$here/debian_source.sh" gmp "$work/source")
version=$(basename "$(find "$work/source" -maxdepth 1 -name '*.dsc' | head -n 1)" .dsc)

# Debian's source leaves out the manual, and Debian's patch that takes doc/ out of the build
# is made good by autoreconf, which Debian runs and we do not: an empty doc/Makefile.in stands
# in, whose every target does nothing.
mkdir -p "$tree/doc"
[ -e "$tree/doc/Makefile.in" ] || printf '.DEFAULT:\n\t@:\n' >"$tree/doc/Makefile.in"

echo "Building $version for the web with emscripten $emscripten (a few minutes)"
# emcc runs JavaScript helpers of Debian's node packages (acorn) when it links.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# The "none" host is GMP's portable C code (WebAssembly has no assembly of GMP's); the
# programs that make GMP's tables run on the build machine. The C++ interface throws (a
# number that does not read), so it is compiled with exceptions as the web build is.
rm -rf "$out.new"
mkdir -p "$work/build"
(cd "$work/build" &&
    emconfigure "$tree/configure" --host=none --build="$(gcc -dumpmachine)" \
        --disable-assembly --enable-cxx --disable-shared --enable-static \
        --prefix="$out.new" CC_FOR_BUILD=gcc CFLAGS=-O2 CXXFLAGS="-O2 -fexceptions" \
        >"$work/configure.log" 2>&1 &&
    emmake make -j2 >"$work/make.log" 2>&1 &&
    make install >"$work/install.log" 2>&1) || {
    tail -n 30 "$work"/*.log >&2
    echo "$0: building GMP for the web failed" >&2
    exit 1
}

# The folder is swapped whole, so that a build never finds half a library.
echo "$version emcc-$emscripten" >"$out.new/VERSION"
rm -rf "$out.old"
[ ! -e "$out" ] || mv "$out" "$out.old"
mv "$out.new" "$out"
rm -rf "$out.old"
echo "GMP for the web is in $out"
