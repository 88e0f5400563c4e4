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

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "companion",
                         "catalogue.txt")


def catalogue_buttons():
    """The hub caption and the window title of each tool of the catalogue."""
    buttons = []
    with open(CATALOGUE, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            _program, title, caption = (field.strip() for field in line.split("|"))
            buttons.append((caption, title))
    return buttons


BUTTONS = catalogue_buttons()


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
        print(f"hub tools e2e: all {len(BUTTONS)} tool windows appeared")
    finally:
        if program is not None:
            program.kill()
            program.wait()
        subprocess.run(["pkill", "-f", TOOLS + "/"])


main()
