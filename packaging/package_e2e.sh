#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the Debian package on a clean Debian 12.
#
#   package_e2e.sh BUILD_DIR APP_ID
#
# Builds shuhai_<version>_<arch>.deb with CPack, makes a bare bookworm root with debootstrap from
# this machine's Debian mirror, installs the package there with apt-get (which has to find every
# dependency from the package's own Depends), then starts the installed program inside the root
# on a virtual X server of this machine and waits for the main panel. The cues must be in the
# installed share folder and every installed program must find its libraries.
#
# The bare root is kept as a tarball under /var/cache/shuhai-e2e/, and the packages apt fetches
# into it are kept there too, so later runs on the same machine download much less. Without
# root, debootstrap or a reachable mirror the check is skipped (exit 77).
set -euo pipefail

build=$(readlink -f "$1")
app_id=$2
here=$(dirname "$(readlink -f "$0")")
source "$here/../scripts/xvfb.sh"
suite=bookworm
cache=${SHUHAI_E2E_CACHE:-/var/cache/shuhai-e2e}

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    [ -n "${root:-}" ] && [ -f "$root/root/work/log" ] && tail -n 30 "$root/root/work/log" >&2
    exit 1
}
say() { echo "package-e2e: $*"; }

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n "$0" "$@"
    fi
    skip "debootstrap and chroot need root"
fi
command -v debootstrap >/dev/null || skip "debootstrap is not installed"
for tool in cpack dpkg-deb Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# --- the mirror ------------------------------------------------------------------------------

# Prints "URI SUITE" for every Debian source of $suite* with the main component, from one-line
# (.list) and deb822 (.sources) files alike.
debian_sources() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" |
            awk -v s="$suite" '$1 == "deb" && ($3 == s || index($3, s "-") == 1) {
                for (i = 4; i <= NF; i++) if ($i == "main") { print $2, $3; break } }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v s="$suite" '
            function flush(   i, n, u, t, m, k) {
                if (types ~ /(^| )deb( |$)/ && comps ~ /(^| )main( |$)/ && enabled != "no") {
                    n = split(uris, u, " "); m = split(suites, t, " ")
                    for (i = 1; i <= n; i++) for (k = 1; k <= m; k++)
                        if (t[k] == s || index(t[k], s "-") == 1) print u[i], t[k]
                }
                types = uris = suites = comps = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
              if (key == "types") types = $0; else if (key == "uris") uris = $0
              else if (key == "suites") suites = $0; else if (key == "components") comps = $0
              else if (key == "enabled") enabled = tolower($0) }
            END { flush() }' "$f"
    done
}
sources=$(debian_sources | awk '!seen[$0]++')
mirror=$(awk -v s="$suite" '$2 == s { print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || skip "no Debian $suite mirror configured in /etc/apt/sources.list(.d)"
mirror=${mirror%/}
say "mirror $mirror"
wget -q -O /dev/null --timeout=20 --tries=2 "$mirror/dists/$suite/Release" ||
    skip "the mirror $mirror cannot be reached"

# --- the package -----------------------------------------------------------------------------

say "building the package"
# The build refreshes CPack's configuration too when the packaging rules changed.
{ cmake --build "$build" && (cd "$build" && cpack -G DEB); } >"$build/package-e2e-cpack.log" 2>&1 ||
    { tail -n 40 "$build/package-e2e-cpack.log" >&2; fail "building the package failed"; }
deb=$(ls -t "$build"/shuhai_*.deb | head -n1)
[ -f "$deb" ] || fail "cpack made no shuhai_*.deb"
say "package $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

# --- the clean root --------------------------------------------------------------------------

arch=$(dpkg --print-architecture)
key=$(printf '%s' "$mirror" | md5sum | cut -c1-12)
tarball="$cache/$suite-minbase-$arch-$key.tar.gz"
archives="$cache/apt-archives-$suite-$arch"
mkdir -p "$cache" "$archives"

work_parent=${TMPDIR:-/var/tmp}
root=$(mktemp -d "$work_parent/shuhai-e2e.XXXXXX")
app=""
mounted=()
cleanup() {
    local status=$? i
    set +e
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null
        wait "$app" 2>/dev/null
    fi
    stop_xvfb
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" 2>/dev/null || true
    done
    # Never remove the root while anything is still mounted inside it.
    if awk -v r="$root/" 'index($5 "/", r) == 1 { found = 1 } END { exit !found }' \
        /proc/self/mountinfo; then
        echo "package-e2e: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
mount_in() { # mount_in TARGET MOUNT-ARGS...: mounts and remembers it for the cleanup
    local target=$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}

include=()
[[ "$mirror" == https:* ]] && include=(--include=ca-certificates)
if [ -s "$tarball" ]; then
    say "unpacking the cached bare root $tarball"
    tar -C "$root" --numeric-owner -xzf "$tarball"
else
    say "debootstrap --variant=minbase $suite (no cached root yet)"
    debootstrap --variant=minbase "${include[@]}" "$suite" "$root" "$mirror" \
        >"$root.debootstrap.log" 2>&1 || {
        tail -n 30 "$root.debootstrap.log" >&2
        rm -f "$root.debootstrap.log"
        if ! wget -q -O /dev/null --timeout=20 --tries=2 "$mirror/dists/$suite/Release"; then
            skip "the mirror $mirror went away during debootstrap"
        fi
        fail "debootstrap failed"
    }
    rm -f "$root.debootstrap.log"
    say "caching the bare root as $tarball"
    tar -C "$root" --numeric-owner -czf "$tarball.$$.tmp" . && mv "$tarball.$$.tmp" "$tarball"
fi

# The same Debian sources as this machine, without its other repositories.
awk -v c="main" '{ print "deb", $1, $2, c }' <<<"$sources" >"$root/etc/apt/sources.list"
rm -f "$root"/etc/apt/sources.list.d/*
# No services start inside the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount_in "$root/proc" -t proc proc
mount_in "$root/dev" --rbind /dev
mount --make-rslave "$root/dev"
# Packages fetched by earlier runs; copied rather than shared so that runs side by side do not
# wait on each other's apt lock.
find "$archives" -maxdepth 1 -name '*.deb' -exec cp -t "$root/var/cache/apt/archives" {} +
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

say "installing $(basename "$deb") in the clean root"
cp "$deb" "$root/tmp/"
in_root sh -c "cd /tmp && apt-get update -q && apt-get install -y -q --no-install-recommends \
    ./$(basename "$deb")" >"$build/package-e2e-apt.log" 2>&1 ||
    { tail -n 40 "$build/package-e2e-apt.log" >&2; fail "apt-get could not install the package"; }
in_root dpkg-query -W -f='${Status}\n' shuhai | grep -q "install ok installed" ||
    fail "the package is not installed"
for f in "$root"/var/cache/apt/archives/*.deb; do
    name=$(basename "$f")
    [ -e "$archives/$name" ] ||
        { cp "$f" "$archives/.$name.$$" && mv "$archives/.$name.$$" "$archives/$name"; }
done

# --- the installed files -----------------------------------------------------------------------

expected_cues=$(find "$build/sound" -maxdepth 1 -name '*.wav' -printf '%f\n' | sort | tr '\n' ' ')
installed_cues=$(in_root ls -1 /usr/share/shuhai/sound | sort | tr '\n' ' ')
[ -n "$expected_cues" ] || fail "the build has no cues"
[ "$expected_cues" = "$installed_cues" ] ||
    fail "cues in /usr/share/shuhai/sound: $installed_cues; expected $expected_cues"
say "cues installed: $installed_cues"
tools=$(in_root sh -c 'ls -1 /usr/libexec/shuhai/partmathtools 2>/dev/null' | tr '\n' ' ')
say "tools installed: ${tools:-none}"
missing=$(in_root sh -c 'ldd /usr/bin/shuhai /usr/libexec/shuhai/partmathtools/* 2>/dev/null' |
    grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found in the clean root: $missing"
for f in "applications/$app_id.desktop" "icons/hicolor/scalable/apps/$app_id.svg" \
    "metainfo/$app_id.metainfo.xml"; do
    [ -f "$root/usr/share/$f" ] || fail "/usr/share/$f is not installed"
done

# --- the installed program on this machine's virtual X server -------------------------------

start_xvfb
mount_in "$root/tmp/.X11-unix" --bind /tmp/.X11-unix
mkdir -p "$root/root/work" "$root/tmp/runtime"
chmod 700 "$root/tmp/runtime"
printf '"2.71828"\r\n' >"$root/root/work/Kestrel.SWC"
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime \
    sh -c 'cd /root/work && exec shuhai' >"$root/root/work/log" 2>&1 &
app=$!
panel=$(wait_for_window '数海飞鹰 增强版') || fail "no main panel from the installed program"
[ "$(xdotool getwindowname "$panel")" = "数海飞鹰 增强版" ] || fail "main panel title"
kill -0 "$app" 2>/dev/null || fail "the program ended"
say "the installed program shows its main panel in a clean $suite root"
