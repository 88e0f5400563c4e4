#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end through the accessibility interface a screen reader uses (AT-SPI): open the
addition drill, choose its custom settings by the option 自定 and again by the menu entry
设置(S) (each activation returns while its input boxes are up; the boxes are answered through
AT-SPI too), start, read the question from the answer box's description, type the right answer,
pause (the minimised window keeps its caption as its name) and continue, press Next and read
the verdict from the remark box; then return, open the equation solver through the tools hub
and solve one linear equation by the X= button described as 解一元一次方程."""

import re
import sys
import time

from atspi_helpers import answer_box, find, press, start_program, text_of, walk, wait_for

PROGRAM, WORK = sys.argv[1], sys.argv[2]


def press_returns(node, what):
    """Activates node the way a screen reader does; the call must come back at once, also when
    the command opens a modal box (a client gives up after about 25 s)."""
    began = time.monotonic()
    try:
        press(node)
    except Exception as error:  # the client's call timed out
        raise SystemExit(f"FAIL: activating {what} failed after "
                         f"{time.monotonic() - began:.1f} s: {error}")
    took = time.monotonic() - began
    print(f"activating {what} returned in {took:.2f} s")
    if took > 5:
        raise SystemExit(f"FAIL: activating {what} took {took:.1f} s")



def custom(count):
    """The custom settings' input boxes and their answers: a count of questions, sums of
    numbers up to 100, 30 s a question, no extra questions for a mistake."""
    return [("自定范围", "100"), ("自定题量", count), ("自定限定时间", "30"), ("自定惩罚", "0")]


def main():
    program = None
    try:
        program, app = start_program(PROGRAM, WORK)
        press(wait_for("button 加", lambda: find(app, "push button", "加")))
        count = wait_for("count box", lambda: find(app, "text", "题数"))
        # The custom settings by the option button, then by the menu entry: four input boxes
        # each, then (from the menu) a message box.
        press_returns(wait_for("option 自定", lambda: find(app, "radio button", "自定")),
                      "the option 自定")
        for title, answer in custom("5"):
            answer_box(app, title, answer)
        wait_for("count 5", lambda: True if text_of(count) == "5" else None)
        press_returns(wait_for("menu entry 设置", lambda: find(app, "menu item", "设置(S)",
                                                            showing=False)), "设置(S)")
        for title, answer in custom("10"):
            answer_box(app, title, answer)
        done = wait_for("message box", lambda: find(app, "alert", "数海飞鹰"))
        press(next(node for node in walk(done)
                   if node.getRoleName() == "push button" and node.name == "OK"))
        wait_for("message box closed", lambda: None if find(app, "alert", "数海飞鹰") else True)
        wait_for("count 10", lambda: True if text_of(count) == "10" else None)
        press(wait_for("Start", lambda: find(app, "push button", "Start")))
        answer = wait_for("answer box", lambda: find(app, "text", "答案"))
        question = wait_for("question", lambda: answer.description or None)
        print("question read:", question)
        # Paused, the drill window is minimised and keeps its caption as its name.
        press(wait_for("menu entry 暂停", lambda: find(app, "menu item", "暂停(P)", showing=False)))
        wait_for("the paused window by its name",
                 lambda: find(app, "frame", "加法口算练习（暂停）", showing=False))
        press(wait_for("menu entry 继续", lambda: find(app, "menu item", "继续(C)", showing=False)))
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
        # The two "X=" buttons are told apart by their descriptions.
        solve = {node.description: node for node in walk(app)
                 if node.getRoleName() == "push button" and node.name == "X="}
        if set(solve) != {"解一元一次方程", "解不完全三次方程"}:
            raise SystemExit(f"FAIL: the X= buttons are described as {sorted(solve)}")
        press(solve["解一元一次方程"])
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
