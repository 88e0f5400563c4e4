#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes SQLite's amalgamation (sqlite3.c and sqlite3.h) for the web build from Debian's sqlite3
# source package, with Debian's patches, into a folder (by default the one the web build looks
# in: ${XDG_CACHE_HOME:-~/.cache}/shuhai/sqlite). Made again only when the archive's sqlite3 has
# changed. The source comes through scripts/debian_source.sh.
# Needs apt-get, dpkg-source (dpkg-dev), tclsh (tcl), make and a C compiler.
set -euo pipefail

out="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/shuhai/sqlite}"
here=$(dirname "$0")
if [ -s "$out/sqlite3.c" ] && [ -s "$out/sqlite3.h" ]; then
    archive=$("$here/debian_source.sh" --version sqlite3)
    # Offline, what is made stays.
    if [ -z "$archive" ] || [ "$(cat "$out/VERSION" 2>/dev/null || true)" = "$archive" ]; then
        exit 0
    fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$("$here/debian_source.sh" sqlite3 "$work/source")

echo "Making the amalgamation of $(basename "$tree")"
mkdir -p "$work/build"
(cd "$work/build" && "$tree/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
# Renamed into place, the header last, so that a build never finds half a file.
mkdir -p "$out"
basename "$(find "$work/source" -maxdepth 1 -name '*.dsc' | head -n 1)" .dsc >"$work/build/VERSION"
for f in VERSION sqlite3.c sqlite3.h; do
    cp "$work/build/$f" "$out/.$f.$$"
    mv -f "$out/.$f.$$" "$out/$f"
done
echo "SQLite's amalgamation is in $out"
