#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: every external-tool button of the tools hub starts its companion program. The
buttons are pressed through AT-SPI; a "program started" message is answered with OK; each
program's window must appear under its caption."""

import os
import subprocess
import sys

from atspi_helpers import find, press, start_program, wait_for

PROGRAM, WORK = sys.argv[1], sys.argv[2]
TOOLS = os.path.join(os.path.dirname(PROGRAM), "partmathtools")

# Hub caption and the tool window's title.
BUTTONS = [
    ("排列组合数计算器", "排列组合数计算器"),
    ("素数搜索器", "素数搜索器"),
    ("数列预览器", "数列预览器"),
    ("关于直线的对称点坐标", "关于直线的对称点坐标"),
    ("三边全解三角形", "三边全解三角形"),
    ("求历史或将来的某一天星期几", "求历史或将来的某一天星期几"),
    ("平面距离计算", "平面距离计算"),
    ("斐波那契数列", "斐波那契数列"),
    ("求最大公约数与最小公倍数", "求最大公约数与最小公倍数"),
    ("锐角三角函数综合(仅限非Vista)", "锐角三角函数综合"),
    ("蹲蹲站站游戏（仅限非Vista用户）", "蹲蹲站站游戏"),
    ("勾股数搜索（仅限非Vista用户）", "勾股数搜索"),
    ("简单数据求和平均(仅限非Vista）", "简单数据求和平均"),
]


def window_shown(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.strip()
    return found or None


def main():
    program = None
    try:
        program, app = start_program(PROGRAM, WORK)
        press(wait_for("button 数学工具集锦", lambda: find(app, "push button", "数学工具集锦")))
        for caption, title in BUTTONS:
            press(wait_for(f"hub button {caption}", lambda: find(app, "push button", caption)))

            def answered_or_shown():
                ok = find(app, "push button", "OK")
                if ok is not None:
                    press(ok)
                return window_shown(title)

            wait_for(f"window {title}", answered_or_shown)
            ok = find(app, "push button", "OK")  # a message that follows the start
            if ok is not None:
                press(ok)
            print("started:", title)
        print("hub tools e2e: all thirteen tool windows appeared")
    finally:
        if program is not None:
            program.kill()
            program.wait()
        subprocess.run(["pkill", "-f", TOOLS + "/"])


main()
