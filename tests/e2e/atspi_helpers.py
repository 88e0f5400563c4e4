# SPDX-License-Identifier: GPL-3.0-or-later
"""Helpers for driving the program through AT-SPI, the interface a screen reader uses."""

import time

import pyatspi

TIMEOUT = 60


def wait_for(what, find, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL: {what} not found within {timeout} s")


def application(name="shuhai"):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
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


def answer_box(app, title, answer):
    """Types the answer into the input box of this title and presses its OK."""
    box = wait_for(f"input box {title}", lambda: find(app, "dialog", title))
    entry = next(node for node in walk(box) if node.getRoleName() == "text")
    entry.queryEditableText().setTextContents(answer)
    press(next(node for node in walk(box)
               if node.getRoleName() == "push button" and node.name == "OK"))
    wait_for(f"input box {title} closed", lambda: None if find(app, "dialog", title) else True)


def start_program(program, work):
    """Starts the program in work with the tip switched off and waits for its accessible
    application. Returns the process and the application."""
    import subprocess

    with open(f"{work}/Kestrel.SWC", "wb") as f:
        f.write(b'"2.71828"\r\n')
    process = subprocess.Popen([program], cwd=work)
    app = wait_for("the program", lambda: application() or
                   ("exited" if process.poll() is not None else None))
    if app == "exited":
        raise SystemExit(f"FAIL: the program ended at start with status {process.returncode}")
    return process, app
