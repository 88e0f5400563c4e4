#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end through the accessibility interface a screen reader uses (AT-SPI): open the
addition drill, take preset 1, start, read the question from the answer box's description,
type the right answer, press Next and read the verdict from the remark box; then return, open
the equation solver through the tools hub and solve one linear equation."""

import re
import sys

from atspi_helpers import find, press, start_program, text_of, wait_for

PROGRAM, WORK = sys.argv[1], sys.argv[2]


def main():
    program = None
    try:
        program, app = start_program(PROGRAM, WORK)
        press(wait_for("button 加", lambda: find(app, "push button", "加")))
        press(wait_for("option 加数≤100", lambda: find(app, "radio button", "加数≤100")))
        count = wait_for("count box", lambda: find(app, "text", "题数"))
        wait_for("count 10", lambda: True if text_of(count) == "10" else None)
        press(wait_for("Start", lambda: find(app, "push button", "Start")))
        answer = wait_for("answer box", lambda: find(app, "text", "答案"))
        question = wait_for("question", lambda: answer.description or None)
        print("question read:", question)
        a, b = map(int, re.fullmatch(r"(\d+) \+ (\d+) =", question).groups())
        answer.queryEditableText().setTextContents(str(a + b))
        press(wait_for("Next", lambda: find(app, "push button", "Next")))
        remark = wait_for("remark box", lambda: find(app, "text", "提示"))
        verdict = wait_for("verdict", lambda: text_of(remark) if "正确" in text_of(remark) else None)
        print("verdict read:", verdict)
        if verdict != "正确！":
            raise SystemExit(f"FAIL: verdict {verdict!r}")

        press(wait_for("menu entry 返回", lambda: find(app, "menu item", "返回(X)", showing=False)))
        press(wait_for("button 数学工具集锦", lambda: find(app, "push button", "数学工具集锦")))
        press(wait_for("button 解方程器", lambda: find(app, "push button", "解方程器")))
        a = wait_for("box 一次方程a", lambda: find(app, "text", "一次方程a"))
        a.queryEditableText().setTextContents("2")
        find(app, "text", "一次方程b").queryEditableText().setTextContents("4")
        press(wait_for("button X=", lambda: find(app, "push button", "X=")))
        x = find(app, "text", "一次方程X")
        root = wait_for("the root", lambda: text_of(x) if text_of(x) != "0" else None)
        print("root of 2X + 4 = 0 read:", root)
        if root != "-2.":
            raise SystemExit(f"FAIL: root {root!r}")
        print("accessibility e2e: passed")
    finally:
        if program is not None:
            program.kill()
            program.wait()


main()
