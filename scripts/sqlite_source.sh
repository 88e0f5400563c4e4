#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes SQLite's amalgamation (sqlite3.c and sqlite3.h) for the web build from Debian's sqlite3
# source package, with Debian's patches, into a folder (by default the one the web build looks
# in: ${XDG_CACHE_HOME:-~/.cache}/shuhai/sqlite). Apt runs with its own lists and sources in a
# private folder, so the machine's apt setup is left as it was and no root is needed; the
# sources come from the same Debian archive the machine already installs from.
# Needs apt-get, dpkg-source (dpkg-dev), tclsh (tcl), make and a C compiler.
set -euo pipefail

out="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/shuhai/sqlite}"
if [ -s "$out/sqlite3.c" ] && [ -s "$out/sqlite3.h" ]; then
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/source" "$work/build"

# The machine's Debian archives (as apt already knows them), as source entries.
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
apt-get indextargets --format '$(ORIGIN) $(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    awk -v key="$keyring" '$1 == "Debian" { print "deb-src [signed-by=" key "] " $2 " " $3 " main" }' |
    sort -u >"$work/sources.list"
if [ ! -s "$work/sources.list" ]; then
    echo "$0: apt knows no Debian archive to take SQLite's source from (run apt-get update)" >&2
    exit 1
fi

apt=(apt-get -q -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o Dir::Cache::pkgcache=
    -o Dir::Cache::srcpkgcache=)
# As root apt hands downloads to its _apt user, who cannot write in a private folder.
[ "$(id -u)" -ne 0 ] || apt+=(-o APT::Sandbox::User=root)
echo "Fetching SQLite's source from Debian's archive"
"${apt[@]}" update >/dev/null
(cd "$work/source" && "${apt[@]}" source sqlite3 >/dev/null)
tree=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)
[ -n "$tree" ] || { echo "$0: apt-get source sqlite3 gave no source tree" >&2; exit 1; }

echo "Making the amalgamation of $(basename "$tree")"
(cd "$work/build" && "$tree/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
# Renamed into place, the header last, so that a build never finds half a file.
mkdir -p "$out"
basename "$(find "$work/source" -maxdepth 1 -name '*.dsc' | head -n 1)" .dsc >"$work/build/VERSION"
for f in VERSION sqlite3.c sqlite3.h; do
    cp "$work/build/$f" "$out/.$f.$$"
    mv -f "$out/.$f.$$" "$out/$f"
done
echo "SQLite's amalgamation is in $out"
