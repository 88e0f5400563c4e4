#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle cost of the program against the bare Qt baseline and the learning
# programs of Debian's archive that are installed, side by side under one Xvfb server.
#
#   bench/measure.sh [-b BUILD] [-n RUNS] [-i IDLE_SECONDS] [-o OUT_DIR] [-l MAX_LOAD]
#                    [-p "LABEL..."] [-x LABEL=PROGRAM]... [-s PAIRS] [--no-peers] [--no-sound]
#
#   -b  build folder holding shuhai, shuhai_baseline and first_map (default: ./build)
#   -n  measured rounds (default 7); one unmeasured warm-up round comes first
#   -i  length of the idle window (default 10 s)
#   -o  where results.tsv and summary.md go (default: a new folder under /tmp)
#   -l  wait (up to 20 minutes) until the 1-minute load average is below this first
#   -p  only these programs (labels as in the summary: baseline shuhai shuhai-drill kbruch ...)
#   -x  also this program, e.g. an earlier build of shuhai to compare with; a label ending in
#       "-drill" is driven into the addition drill like shuhai-drill
#   -s  side-by-side idle rounds after the others (default 5; 0: none), see below
#
# Each round starts every program once, in an order that rotates from round to round, and for
# each start records:
#   start   ms from exec to the first top-level window being mapped (first_map: the X server
#           reports the map, nobody polls)
#   frame   ms from exec to the first drawing into that window (DAMAGE), its first frame
#   peak    peak resident memory (VmHWM, summed over the process group) at the end of the idle
#           window, i.e. the peak of start-up and idling together
#   cpu     CPU time used during IDLE_SECONDS once the program has settled, summed over all its
#           threads (per-thread schedstat, nanosecond resolution)
#   wakes   context switches of all its threads in the same window: how often it wakes up.
#           Unlike CPU time on a virtual machine, this count does not grow with the load of
#           other guests, so it shows an idle program's behaviour when the CPU figure is noisy
# "shuhai" idles on its main panel; "shuhai-drill" has the addition drill counting down (preset
# 1: 20 s per question), opened and started with xdotool clicks. The summary gives the median,
# min and max of each figure and the ratio of each median to the baseline's.
# On a virtual machine the CPU time of a waking thread swings with the load of other guests (the
# same idle program measured 6 ms and 110 ms in the same hour), so the side-by-side rounds idle
# shuhai (panel, then drill) and the baseline at the same time through the same window and give
# the ratio within each pair; its median is the idle figure to go by.
#
# Packages: xvfb x11-utils xdotool imagemagick (and pulseaudio for the sound server); the peers
# are kbruch gbrainy tuxmath gcompris-qt, measured only if installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=./build
runs=7
idle=10
out=
max_load=
peers=1
sound=1
only=
extra=()
pairs=5
while [ $# -gt 0 ]; do
    case $1 in
    -b) build=$2; shift 2 ;;
    -n) runs=$2; shift 2 ;;
    -i) idle=$2; shift 2 ;;
    -o) out=$2; shift 2 ;;
    -l) max_load=$2; shift 2 ;;
    -p) only=$2; shift 2 ;;
    -x) extra+=("$2"); shift 2 ;;
    -s) pairs=$2; shift 2 ;;
    --no-peers) peers=0; shift ;;
    --no-sound) sound=0; shift ;;
    *) sed -n '2,16p' "$0" >&2; exit 2 ;;
    esac
done
build=$(cd "$build" && pwd)
for tool in "$build/shuhai" "$build/shuhai_baseline" "$build/first_map"; do
    [ -x "$tool" ] || { echo "missing $tool: build the shuhai, shuhai_baseline and first_map targets" >&2; exit 2; }
done
for cmd in Xvfb xdpyinfo xdotool import; do
    command -v "$cmd" >/dev/null || { echo "missing $cmd" >&2; exit 2; }
done

work=$(mktemp -d /tmp/shuhai-bench.XXXXXX)
out=${out:-$work/out}
mkdir -p "$out"
out=$(cd "$out" && pwd)

load1() { cut -d' ' -f1 /proc/loadavg; }
if [ -n "$max_load" ]; then
    waited=0
    while awk -v l="$(load1)" -v m="$max_load" 'BEGIN { exit !(l >= m) }'; do
        if [ $waited -ge 1200 ]; then
            echo "load still $(load1) after 20 minutes; measuring anyway" >&2
            break
        fi
        echo "load $(load1), waiting for < $max_load" >&2
        sleep 30
        waited=$((waited + 30))
    done
fi

# One environment for every program: a fresh home, no session bus, no accessibility bridge.
export LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
mkdir -p "$HOME" "$work/scratch"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The preference that takes the program straight to its main panel, no tip window.
printf '"2.71828"\r\n' >"$work/scratch/Kestrel.SWC"

source "$here/../scripts/xvfb.sh"
helpers=()
cleanup() {
    for p in "${helpers[@]}"; do kill "$p" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work/home" "$work/runtime" "$work/scratch"
}
trap cleanup EXIT

if [ $sound = 1 ] && command -v pulseaudio >/dev/null; then
    # A private sound server with a null sink, so that the cues really load and play.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
        -L module-native-protocol-unix -L "module-null-sink sink_name=nullsink" \
        >"$work/pulseaudio.log" 2>&1 &
    helpers+=($!)
    tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -ge 300 ] && { echo "sound server did not start" >&2; exit 1; }
        sleep 0.1
    done
    pactl set-default-sink nullsink
    sound_note="a private PulseAudio server with a null sink"
else
    sound_note="no sound server"
fi
start_xvfb

# The programs: label and command. shuhai-drill is the program with a drill counting down.
labels=(baseline shuhai shuhai-drill)
declare -A command=([baseline]="$build/shuhai_baseline" [shuhai]="$build/shuhai"
    [shuhai-drill]="$build/shuhai")
if [ $peers = 1 ]; then
    for peer in kbruch gbrainy tuxmath gcompris-qt; do
        for dir in /usr/bin /usr/games; do
            if [ -x "$dir/$peer" ]; then
                labels+=("$peer")
                command[$peer]="$dir/$peer"
                break
            fi
        done
    done
fi

if [ -n "$only" ]; then
    read -r -a labels <<<"$only"
fi
for e in "${extra[@]}"; do
    labels+=("${e%%=*}")
    command[${e%%=*}]=${e#*=}
done

# Every thread of process group $1, one "tid ns switches" line per thread: its nanoseconds on the
# CPU and the times it has given up the CPU (context switches, voluntary or not).
thread_times() {
    local p t ns rest
    for p in $(pgrep -g "$1" || true); do
        for t in /proc/"$p"/task/*; do
            read -r ns rest <"$t/schedstat" 2>/dev/null &&
                echo "${t##*/} $ns $(awk '/ctxt_switches/ { n += $2 } END { print n + 0 }' \
                    "$t/status" 2>/dev/null)"
        done
    done
}

# The use between two thread_times snapshots, from column $3 (2: CPU in ms, 3: switches):
# threads present in both count their difference, new threads all of it; threads that ended in
# between count nothing.
used_between() {
    awk -v c="$3" 'NR == FNR { before[$1] = $c; next }
         { used += ($1 in before) ? $c - before[$1] : $c }
         END { if (c == 2) printf "%.1f\n", used / 1e6; else print used + 0 }' "$1" "$2"
}
cpu_between() { used_between "$1" "$2" 2; }

peak_kb() {
    local p total=0 kb
    for p in $(pgrep -g "$1" || true); do
        kb=$(awk '/^VmHWM:/ {print $2}' /proc/"$p"/status 2>/dev/null || true)
        total=$((total + ${kb:-0}))
    done
    echo $total
}

# Waits until process group $1 has used less than 20 ms of CPU in the last second, checked
# every half second, for at most 15 s; at least $2 seconds in any case.
settle() {
    local group=$1 least=$2 t0=$SECONDS a b c
    sleep "$least"
    thread_times "$group" >"$work/s0"
    sleep 0.5
    thread_times "$group" >"$work/s1"
    while [ $((SECONDS - t0)) -lt 15 ]; do
        sleep 0.5
        thread_times "$group" >"$work/s2"
        c=$(cpu_between "$work/s0" "$work/s2")
        awk -v c="$c" 'BEGIN { exit !(c < 20) }' && return 0
        mv "$work/s1" "$work/s0"
        mv "$work/s2" "$work/s1"
    done
    echo "  (not idle after 15 s)" >&2
}

click_at() { # click_at WINDOW X Y: a left click at window coordinates
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Opens the addition drill from the main panel $1 and starts preset 1; false if the drill
# did not come up or its countdown does not run.
start_drill() {
    local panel=$1 drill menu HEIGHT=0 WIDTH X Y SCREEN WINDOW a b
    eval "$(xdotool getwindowgeometry --shell "$panel")"
    menu=$((HEIGHT - 384)) # the panel's client area is 384 pixels high, under its menu bar
    click_at "$panel" $((24 + 58)) $((menu + 58 + 27)) # 加
    drill=$(timeout 20 xdotool search --sync --onlyvisible --name '加法口算练习' | head -n1) ||
        return 1
    click_at "$drill" $((112 + 8)) $((menu + 12 + 11)) # Option1: 加数≤100
    click_at "$drill" $((420 + 60)) $((menu + 90 + 16)) # Start
    # The seconds box changes every second once the countdown runs.
    sleep 0.3
    a=$(import -window "$drill" rgb:- 2>/dev/null | md5sum)
    sleep 1.5
    b=$(import -window "$drill" rgb:- 2>/dev/null | md5sum)
    [ "$a" != "$b" ]
}

# Starts program $1 under first_map, its output going to the log $2; sets pid, ms, win, frame
# and launcher. False if no window came.
launch() {
    : >"$work/launch"
    (cd "$work/scratch" && exec "$build/first_map" --timeout 60 --log "$work/$2.log" \
        -- ${command[$1]}) >"$work/launch" &
    launcher=$!
    until [ -s "$work/launch" ]; do
        if ! kill -0 $launcher 2>/dev/null; then
            echo "  $1: no window" >&2
            return 1
        fi
        sleep 0.05
    done
    read -r pid ms win frame <"$work/launch"
}

# Stops process group $1 and waits for its launcher $2.
stop() {
    local tries=0
    kill -TERM -- -"$1" 2>/dev/null || true
    while kill -0 "$2" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -eq 50 ] && kill -KILL -- -"$1" 2>/dev/null || true
        sleep 0.1
    done
    wait "$2" 2>/dev/null || true
}

# Runs program $1 once in round $2 and appends its figures to results.tsv.
measure() {
    local label=$1 round=$2 pid ms win frame launcher started=1 cpu wakes peak
    launch "$label" "$label" || return 0
    if [[ $label == *-drill ]]; then
        settle "$pid" 1
        start_drill "$win" || { echo "  $label: the drill did not start" >&2; started=0; }
    fi
    settle "$pid" 2
    thread_times "$pid" >"$work/t0"
    sleep "$idle"
    thread_times "$pid" >"$work/t1"
    cpu=$(cpu_between "$work/t0" "$work/t1")
    wakes=$(used_between "$work/t0" "$work/t1" 3)
    peak=$(peak_kb "$pid")
    stop "$pid" "$launcher"
    if [ $started = 1 ]; then
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$label" "$round" "$ms" "$frame" "$peak" "$cpu" \
            "$wakes" >>"$out/results.tsv"
        echo "  $label: map ${ms} ms, frame ${frame} ms, peak ${peak} kB, cpu ${cpu} ms," \
            "${wakes} wake-ups" >&2
    fi
}

# The idle cost once more, with the program (scenario $1: on its main panel, or with the drill
# counting down) and the baseline idling side by side through the same window of time, so that
# whatever else the machine does weighs on both alike. Appends to paired.tsv.
paired() {
    local scenario=$1 round=$2 pid ms win frame launcher ppid plauncher started=1 pc bc pw bw
    launch shuhai "paired-$scenario" || return 0
    ppid=$pid plauncher=$launcher
    if [ "$scenario" = drill ]; then
        settle "$ppid" 1
        start_drill "$win" || started=0
    fi
    if ! launch baseline paired-baseline; then
        stop "$ppid" "$plauncher"
        return 0
    fi
    settle "$ppid" 2
    settle "$pid" 0
    thread_times "$ppid" >"$work/p0"
    thread_times "$pid" >"$work/b0"
    sleep "$idle"
    thread_times "$ppid" >"$work/p1"
    thread_times "$pid" >"$work/b1"
    pc=$(cpu_between "$work/p0" "$work/p1")
    bc=$(cpu_between "$work/b0" "$work/b1")
    pw=$(used_between "$work/p0" "$work/p1" 3)
    bw=$(used_between "$work/b0" "$work/b1" 3)
    stop "$pid" "$launcher"
    stop "$ppid" "$plauncher"
    if [ $started = 1 ]; then
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$scenario" "$round" "$pc" "$bc" "$pw" "$bw" \
            >>"$out/paired.tsv"
        echo "  side by side, $scenario: shuhai ${pc} ms, baseline ${bc} ms;" \
            "wake-ups ${pw} and ${bw}" >&2
    fi
}

printf 'program\tround\tstart_ms\tframe_ms\tpeak_kb\tcpu_ms\twakes\n' >"$out/results.tsv"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for round in $(seq 0 "$runs"); do
    echo "round $round$([ "$round" = 0 ] && echo ' (warm-up, not counted)')" >&2
    n=${#labels[@]}
    for i in $(seq 0 $((n - 1))); do
        measure "${labels[$(((i + round) % n))]}" "$round"
    done
done
printf 'scenario\tround\tshuhai_cpu_ms\tbaseline_cpu_ms\tshuhai_wakes\tbaseline_wakes\n' \
    >"$out/paired.tsv"
if [ "$pairs" -gt 0 ]; then
    for round in $(seq 1 "$pairs"); do
        echo "side by side $round" >&2
        paired panel "$round"
        paired drill "$round"
    done
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# The summary: median (min–max) of each figure over the measured rounds, and each median as a
# ratio to the baseline's.
stats() { # stats LABEL COLUMN: "median min max"
    awk -F'\t' -v l="$1" -v c="$2" 'NR > 1 && $1 == l && $2 > 0 && $c != "-" { print $c }' \
        "$out/results.tsv" |
        sort -g | awk '{ v[NR] = $1 } END {
            if (NR == 0) { print "- - -"; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print m, v[1], v[NR] }'
}
{
    echo "| program | start-up: window mapped, ms | ×base | first frame, ms | ×base |" \
        "peak memory, MB | ×base | CPU in ${idle} s idle, ms | ×base |"
    echo "|---|---|---|---|---|---|---|---|---|"
    read -r bs _ _ <<<"$(stats baseline 3)"
    read -r bf _ _ <<<"$(stats baseline 4)"
    read -r bm _ _ <<<"$(stats baseline 5)"
    read -r bc _ _ <<<"$(stats baseline 6)"
    for label in "${labels[@]}"; do
        read -r s smin smax <<<"$(stats "$label" 3)"
        read -r f fmin fmax <<<"$(stats "$label" 4)"
        read -r m mmin mmax <<<"$(stats "$label" 5)"
        read -r c cmin cmax <<<"$(stats "$label" 6)"
        [ "$s" = - ] && continue
        awk -v l="$label" -v s="$s" -v smin="$smin" -v smax="$smax" -v f="$f" -v fmin="$fmin" \
            -v fmax="$fmax" -v m="$m" -v mmin="$mmin" -v mmax="$mmax" -v c="$c" -v cmin="$cmin" \
            -v cmax="$cmax" -v bs="$bs" -v bf="$bf" -v bm="$bm" -v bc="$bc" '
            function r(x, b) { return (x != "-" && b != "-" && b > 0) ? sprintf("%.2f", x / b) : "-" }
            function ms(x, lo, hi) {
                return x == "-" ? "-" : sprintf("%.0f (%.0f–%.0f)", x, lo, hi) }
            BEGIN {
                printf "| %s | %s | %s | %s | %s | %.1f (%.1f–%.1f) | %s | %.1f (%.1f–%.1f) | %s |\n",
                    l, ms(s, smin, smax), r(s, bs), ms(f, fmin, fmax), r(f, bf),
                    m / 1024, mmin / 1024, mmax / 1024, r(m, bm), c, cmin, cmax, r(c, bc) }'
    done
    echo
    echo "| program | least CPU in ${idle} s idle, ms | ×base | wake-ups in ${idle} s idle | ×base |"
    echo "|---|---|---|---|---|"
    read -r _ bcmin _ <<<"$(stats baseline 6)"
    read -r bw _ _ <<<"$(stats baseline 7)"
    for label in "${labels[@]}"; do
        read -r _ cmin _ <<<"$(stats "$label" 6)"
        read -r w wmin wmax <<<"$(stats "$label" 7)"
        [ "$w" = - ] && continue
        awk -v l="$label" -v cmin="$cmin" -v bcmin="$bcmin" -v w="$w" -v wmin="$wmin" \
            -v wmax="$wmax" -v bw="$bw" '
            function r(x, b) { return b > 0 ? sprintf("%.2f", x / b) : "-" }
            BEGIN { printf "| %s | %.1f | %s | %.0f (%.0f–%.0f) | %s |\n", l, cmin, r(cmin, bcmin),
                    w, wmin, wmax, r(w, bw) }'
    done
    if [ "$(wc -l <"$out/paired.tsv")" -gt 1 ]; then
        echo
        echo "| side by side, ${idle} s idle | shuhai CPU, ms | baseline CPU, ms |" \
            "shuhai ÷ baseline, CPU | shuhai ÷ baseline, wake-ups |"
        echo "|---|---|---|---|---|"
        for scenario in panel drill; do
            col() { # col EXPR: median (min–max) of EXPR over the scenario's pairs
                awk -F'\t' -v s="$scenario" "NR > 1 && \$1 == s { print $1 }" "$out/paired.tsv" |
                    sort -g | awk -v f="$2" '{ v[NR] = $1 } END {
                        if (NR == 0) { print "-"; exit }
                        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                        printf f " (" f "–" f ")\n", m, v[1], v[NR] }'
            }
            echo "| $scenario | $(col '$3' %.1f) | $(col '$4' %.1f) |" \
                "$(col '($4 > 0 ? $3 / $4 : 0)' %.2f) | $(col '($6 > 0 ? $5 / $6 : 0)' %.2f) |"
        done
    fi
    echo
    echo "$runs measured rounds after one warm-up, median (min–max); idle window ${idle} s;" \
        "$sound_note; load average before: $load_before, after: $load_after;" \
        "$(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GB", $2 / 1048576}' /proc/meminfo)," \
        "$(uname -r)."
} >"$out/summary.md"
cat "$out/summary.md"
echo "results: $out/results.tsv" >&2
