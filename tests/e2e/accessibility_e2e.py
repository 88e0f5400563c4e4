#!/usr/bin/python3
"""End-to-end through the accessibility interface a screen reader uses (AT-SPI): open the
addition drill, take preset 1, start, read the question from the answer box's description,
type the right answer, press Next and read the verdict from the remark box; then return, open
the equation solver through the tools hub and solve one linear equation."""

import os
import re
import subprocess
import sys
import time

import pyatspi

PROGRAM, WORK = sys.argv[1], sys.argv[2]
TIMEOUT = 60


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL: {what} not found within {TIMEOUT} s")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "shuhai":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(app, role, name, showing=True):
    for node in walk(app):
        try:
            if node.getRoleName() == role and node.name == name:
                if not showing or node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
        except Exception:
            continue
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node):
    node.queryAction().doAction(0)


def main():
    with open(os.path.join(WORK, "Kestrel.SWC"), "wb") as f:
        f.write(b'"2.71828"\r\n')
    program = subprocess.Popen([PROGRAM], cwd=WORK)
    try:
        app = wait_for("the program", application)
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
        program.kill()
        program.wait()


main()
