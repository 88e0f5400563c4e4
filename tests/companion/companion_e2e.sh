#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: each companion tool program under a virtual X server opens its one window under
# its caption, and Esc in that window ends the program. Screenshots land in the given folder.
set -euo pipefail
tools=$(readlink -f "$1")
shots=$(readlink -f "$2")
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
app=""
xvfb=""
cleanup() {
    # Every step runs even when the program is gone already, so the X server never outlives us.
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"

# A display number well away from the low ones other sessions pick, tried until one is free.
for _ in $(seq 20); do
    display=$((300 + RANDOM % 600))
    [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
    Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        xdpyinfo -display ":$display" >/dev/null 2>&1 && break 2
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    xvfb=""
done
[ -n "$xvfb" ] || { echo "FAIL: no X server started" >&2; exit 1; }
export DISPLAY=":$display"

fail() {
    echo "FAIL: $*" >&2
    cat "$work/log" >&2 || true
    kill -0 "$xvfb" 2>/dev/null || { echo "the X server has gone:" >&2; cat "$work/xvfb.log" >&2; }
    exit 1
}

# Under load the X server now and then refuses a connection (about one in a few hundred here,
# for any client): X requests are tried again, and so is a start that could not reach it.
retry() {
    for _ in 1 2 3; do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Starts the program and waits for its window; sets app and window.
open_tool() {
    for _ in 1 2 3; do
        (cd "$work" && exec "$tools/$1") >"$work/log" 2>&1 &
        app=$!
        for _ in $(seq 600); do
            window=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1 || true)
            [ -n "$window" ] && return 0
            kill -0 "$app" 2>/dev/null || break
            sleep 0.1
        done
        wait "$app" 2>/dev/null || true
        app=""
        grep -q "could not connect to display" "$work/log" || return 1
    done
    return 1
}

while read -r program caption; do
    open_tool "$program" "$caption" || fail "$program: no window titled $caption"
    [ "$(retry xdotool getwindowname "$window")" = "$caption" ] || fail "$program: title"
    retry import -window "$window" "$shots/e2e-$program.png" || fail "$program: screenshot"
    retry xdotool windowfocus --sync "$window" key Escape || fail "$program: Esc not sent"
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "$program: Esc did not end it"
    wait "$app" || fail "$program: ended with an error"
    app=""
    [ "$(ls -A "$work" | tr '\n' ' ')" = "log xvfb.log " ] || fail "$program: wrote files"
done <<'TOOLS'
choosenk 排列组合数计算器
sieve 素数搜索器
termview 数列预览器
mirrorpt 关于直线的对称点坐标
threeside 三边全解三角形
weekfind 求历史或将来的某一天星期几
planelen 平面距离计算
goldseq 斐波那契数列
gcdlcm 求最大公约数与最小公倍数
sincos 锐角三角函数综合
squatplay 蹲蹲站站游戏
pytriple 勾股数搜索
meansum 简单数据求和平均
TOOLS
echo "e2e: all thirteen tools opened under their captions and ended by Esc; screenshots in $shots"
