#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end through AT-SPI: a learning record kept by the real program. A run of three
addition questions (right, wrong, right) is completed; the record window, opened by its menu
entry, lists it in its table and the missed question in its list. Then a run is cut short by
SIGKILL after two answers; the program started again still lists both answered questions of
that run."""

import os
import re
import signal
import sys

from atspi_helpers import answer_box, find, press, start_program, text_of, wait_for

PROGRAM, WORK = sys.argv[1], sys.argv[2]
RECORD = os.path.join(WORK, ".local/share/shuhai/record.sqlite3")



def start_addition(app, count):
    """Opens the addition drill with custom settings (sums up to 100, 30 s a question, no
    penalty) and starts it."""
    press(wait_for("button 加", lambda: find(app, "push button", "加")))
    press(wait_for("option 自定", lambda: find(app, "radio button", "自定")))
    for title, answer in [("自定范围", "100"), ("自定题量", count), ("自定限定时间", "30"),
                          ("自定惩罚", "0")]:
        answer_box(app, title, answer)
    press(wait_for("Start", lambda: find(app, "push button", "Start")))


def answer(app, number, right, last=False):
    """Answers question `number` of the run, right or wrong, and waits for the verdict (after
    the last question the window closes instead); returns the question's text."""
    number_box = wait_for("question number", lambda: find(app, "text", "题号"))
    wait_for(f"question {number}", lambda: True if text_of(number_box) == str(number) else None)
    box = wait_for("answer box", lambda: find(app, "text", "答案"))
    question = wait_for("question", lambda: box.description or None)
    a, b = map(int, re.fullmatch(r"(\d+) \+ (\d+) =", question).groups())
    box.queryEditableText().setTextContents(str(a + b if right else a + b + 1))
    press(wait_for("Next", lambda: find(app, "push button", "Next")))
    if last:
        return question
    remark = find(app, "text", "提示")
    verdict = "正确！" if right else "Hmmm……这不难嘛……"
    wait_for(f"verdict {verdict}", lambda: True if text_of(remark) == verdict else None)
    return question


def record_table(app):
    press(wait_for("menu entry 学习记录", lambda: find(app, "menu item", "学习记录(R)",
                                                   showing=False)))
    wait_for("the record window", lambda: find(app, "frame", "学习记录"))
    return wait_for("table 练习记录表", lambda: find(app, "table", "练习记录表"))


def rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def main():
    program = None
    try:
        program, app = start_program(PROGRAM, WORK)
        start_addition(app, "3")
        missed = None
        for number, right in [(1, True), (2, False), (3, True)]:
            question = answer(app, number, right, last=number == 3)
            if not right:
                missed = question
        wait_for("the main panel again", lambda: find(app, "push button", "加"))
        table = record_table(app)
        heading = [table.queryTable().getColumnDescription(c)
                   for c in range(table.queryTable().nColumns)]
        print("columns:", heading)
        if heading != ["日期", "种类", "题数", "答对", "每题用时(秒)", "得分", "结束"]:
            raise SystemExit(f"FAIL: columns {heading}")
        first = wait_for("a run in the table", lambda: rows(table) or None)[0]
        print("run read:", first)
        if first[1:4] != ["加", "3", "2"] or first[6] != "完成":
            raise SystemExit(f"FAIL: run {first}")
        missed_list = wait_for("list 常错题", lambda: find(app, "list", "常错题"))
        items = [missed_list.getChildAtIndex(i).name for i in range(missed_list.childCount)]
        print("missed read:", items)
        if not any(item.startswith(missed) and "错 1 次" in item for item in items):
            raise SystemExit(f"FAIL: {missed!r} not among the missed questions {items}")
        if not os.path.isfile(RECORD):
            raise SystemExit(f"FAIL: no record file at {RECORD}")

        # A run cut short: two answers, then the program is killed without warning.
        press(wait_for("返回", lambda: find(app, "push button", "返回")))
        start_addition(app, "5")
        answer(app, 1, True)
        answer(app, 2, False)
        program.send_signal(signal.SIGKILL)
        program.wait()
        program, app = start_program(PROGRAM, WORK)
        table = record_table(app)
        newest = wait_for("two runs in the table",
                          lambda: rows(table) if len(rows(table)) >= 2 else None)[0]
        print("killed run read:", newest)
        if newest[1:4] != ["加", "2", "1"] or newest[6] != "未结束":
            raise SystemExit(f"FAIL: the killed run reads {newest}")
        print("record e2e: passed")
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()


main()
