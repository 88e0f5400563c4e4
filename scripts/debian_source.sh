#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a Debian source package from the Debian archive the machine already installs from, for
# the libraries the web build compiles itself (SQLite, GMP):
#   debian_source.sh PACKAGE FOLDER   unpacks PACKAGE with Debian's patches into FOLDER (made
#                                     if need be) and prints the path of its source tree
#   debian_source.sh --version PACKAGE  prints the archive's version of PACKAGE (as
#                                     "gmp_6.2.1+dfsg1-1.1"); nothing when the archive cannot
#                                     be reached
# Apt runs with its own lists and sources, kept in ${XDG_CACHE_HOME:-~/.cache}/shuhai/apt so
# that a second look only asks whether the lists have changed; the machine's apt setup is left
# as it was and no root is needed. Only sources signed by Debian's archive keyring are taken.
# Needs apt-get, dpkg-source (dpkg-dev) and flock.
set -euo pipefail

usage() {
    echo "usage: $0 PACKAGE FOLDER | --version PACKAGE" >&2
    exit 2
}
[ $# -eq 2 ] || usage
if [ "$1" = --version ]; then
    package=$2 folder=""
else
    package=$1 folder=$2
fi

state="${XDG_CACHE_HOME:-$HOME/.cache}/shuhai/apt"
mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
# One at a time: two builds at once would share the lists.
exec 9>"$state/lock"
flock 9

# The machine's Debian archives (as apt already knows them), as source entries.
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -s "$keyring" ] || { echo "$0: Debian's archive keyring is missing ($keyring)" >&2; exit 1; }
apt-get indextargets --format '$(ORIGIN) $(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    awk -v key="$keyring" '$1 == "Debian" { print "deb-src [signed-by=" key "] " $2 " " $3 " main" }' |
    sort -u >"$state/sources.list.new"
if [ ! -s "$state/sources.list.new" ]; then
    echo "$0: apt knows no Debian archive to take $package's source from (run apt-get update)" >&2
    exit 1
fi
mv -f "$state/sources.list.new" "$state/sources.list"

apt=(-q -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" -o Dir::Cache::pkgcache=
    -o Dir::Cache::srcpkgcache=)
# As root apt hands downloads to its _apt user, who cannot write in a private folder.
[ "$(id -u)" -ne 0 ] || apt+=(-o APT::Sandbox::User=root)

if [ -z "$folder" ]; then
    apt-get "${apt[@]}" update >/dev/null 2>&1 || exit 0
    apt-cache "${apt[@]}" showsrc --only-source "$package" 2>/dev/null |
        awk -v p="$package" '$1 == "Version:" { print p "_" $2 }' | sed 's/_[0-9]*:/_/' |
        sort -V | tail -n 1
    exit 0
fi

echo "Fetching $package's source from Debian's archive" >&2
apt-get "${apt[@]}" update >/dev/null
mkdir -p "$folder"
(cd "$folder" && apt-get "${apt[@]}" source --only-source "$package" >/dev/null)
tree=$(find "$folder" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[ -n "$tree" ] || { echo "$0: apt-get source $package gave no source tree" >&2; exit 1; }
echo "$tree"
