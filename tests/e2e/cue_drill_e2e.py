#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: every cue of a drill reaches the sound server. Records the null sink's monitor
while the program greets, then runs an addition drill of many questions through AT-SPI and
answers each one right with a mouse click on Next. Every click must be followed, within a
second, by the whole right cue (all the sound of the file, and nothing more, before the next
click); prints the delay from each click to the start of its cue. Run by cue_plays_e2e.sh, which starts the sound
server and the X server."""

import array
import os
import re
import statistics
import subprocess
import sys
import threading
import time
import wave

import pyatspi

from atspi_helpers import find, press, start_program, text_of, wait_for, walk

PROGRAM, WORK = sys.argv[1], sys.argv[2]
QUESTIONS = int(sys.argv[3]) if len(sys.argv) > 3 else 24
RATE = 22050
LOUD = 300  # a sample beyond this (1 % of full scale) is sound; the cues peak at 50 %
BLOCK = RATE // 400  # 2.5 ms
GAP = 0.1  # seconds of quiet that separate two bursts
REPLY = 1.0  # a cue that starts later than this after its click counts as not heard


class Recorder:
    """Records the sink's monitor and remembers when each piece of it arrived."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["parec", "--device=nullsink.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5", "--raw"],
            stdout=subprocess.PIPE, bufsize=0)
        self.data = bytearray()
        self.offset = None  # monotonic time of sample 0
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        fd = self.process.stdout.fileno()
        while chunk := os.read(fd, 4096):
            now = time.monotonic()
            with self.lock:
                self.data += chunk
                # A piece leaves the mixer when its last sample is due or a little later; the
                # earliest arrival over the whole recording is the closest to the mixer's clock.
                start = now - len(self.data) // 2 / RATE
                self.offset = start if self.offset is None else min(self.offset, start)

    def samples(self):
        with self.lock:
            data = bytes(self.data[: len(self.data) // 2 * 2])
        return array.array("h", data)

    def time_of(self, index):
        return self.offset + index / RATE

    def end(self):
        """The time up to which the recording has arrived."""
        with self.lock:
            return self.time_of(len(self.data) // 2)

    def quiet_for(self, seconds):
        size = int(seconds * RATE)
        with self.lock:
            data = bytes(self.data[len(self.data) // 2 * 2 - 2 * size:len(self.data) // 2 * 2])
        tail = array.array("h", data)
        return len(tail) == size and max(map(abs, tail)) <= LOUD

    def stop(self):
        self.process.kill()
        self.process.wait()


def bursts(samples):
    """The stretches of sound as (first loud sample, last loud sample, energy)."""
    found = []
    gap = int(GAP * RATE)
    start = last = None
    for i in range(0, len(samples) - BLOCK + 1, BLOCK):
        block = samples[i:i + BLOCK]
        if max(block) <= LOUD and -min(block) <= LOUD:
            continue
        first = next(i + k for k, s in enumerate(block) if abs(s) > LOUD)
        end = max(i + k for k, s in enumerate(block) if abs(s) > LOUD)
        if start is not None and first - last > gap:
            found.append((start, last))
            start = None
        if start is None:
            start = first
        last = end
    if start is not None:
        found.append((start, last))
    return [(a, b, sum(s * s for s in samples[a:b + 1])) for a, b in found]


def cue_file(name):
    with wave.open(os.path.join(os.path.dirname(PROGRAM), "sound", name)) as w:
        if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, 1, 2):
            raise SystemExit(f"FAIL: {name} is not 16-bit mono at {RATE} Hz")
        return bursts(array.array("h", w.readframes(w.getnframes())))[0]


def custom_count(app, count):
    """Sets the number of questions through the settings menu's four input boxes."""
    window = wait_for("drill window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "加法口算练习"],
        capture_output=True, text=True).stdout.split() or None)[0]
    # A menu entry pressed through AT-SPI would hold the call until the boxes close: use keys.
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "ctrl+s"], check=True)
    for title, value in (("自定范围", None), ("自定题量", str(count)), ("自定限定时间", None),
                         ("自定惩罚", None)):
        box = wait_for(f"input box {title}", lambda: find(app, "dialog", title))
        if value is not None:
            field = wait_for("its text box", lambda: next(
                (node for node in walk(box) if node.getRoleName() == "text"), None))
            field.queryEditableText().setTextContents(value)
        press(wait_for("its OK button", lambda: find(box, "push button", "OK")))
    done = wait_for("message box", lambda: find(app, "alert", "数海飞鹰"))
    press(wait_for("its OK button", lambda: find(done, "push button", "OK")))


def main():
    right = cue_file("right.wav")
    recorder = Recorder()
    wait_for("the recording", lambda: recorder.offset)
    program = None
    try:
        launched = time.monotonic()
        program, app = start_program(PROGRAM, WORK)
        wait_for("the greeting cue", lambda: any(
            recorder.time_of(a) > launched for a, _, _ in bursts(recorder.samples())) or None)
        print("the greeting cue was heard")

        press(wait_for("button 加", lambda: find(app, "push button", "加")))
        custom_count(app, QUESTIONS)
        count = wait_for("count box", lambda: find(app, "text", "题数"))
        wait_for(f"count {QUESTIONS}", lambda: text_of(count) == str(QUESTIONS) or None)
        press(wait_for("Start", lambda: find(app, "push button", "Start")))

        number = wait_for("question number box", lambda: find(app, "text", "题号"))
        answer = wait_for("answer box", lambda: find(app, "text", "答案"))
        remark = wait_for("remark box", lambda: find(app, "text", "提示"))
        next_button = wait_for("Next", lambda: find(app, "push button", "Next"))
        x, y, width, height = next_button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2)],
                       check=True)
        clicks = []
        for n in range(1, QUESTIONS + 1):
            wait_for(f"question {n}", lambda: text_of(number) == str(n) or None)
            a, b = map(int, re.fullmatch(r"(\d+) \+ (\d+) =", answer.description).groups())
            answer.queryEditableText().setTextContents(str(a + b))
            # The cue before (the Start cue, or the last right cue) has died away, so that each
            # cue stands alone in the recording.
            wait_for("quiet", lambda: recorder.quiet_for(0.2) or None)
            # A real click: a press through AT-SPI is Qt's animated click, 100 ms long.
            # The button acts on release; the time taken includes starting xdotool (a few ms).
            subprocess.run(["xdotool", "mousedown", "1"], check=True)
            clicks.append(time.monotonic())
            subprocess.run(["xdotool", "mouseup", "1"], check=True)
            wait_for(f"verdict {n}", lambda: text_of(remark) == "正确！" or None)
        wait_for("the last cue to end", lambda: recorder.end() >
                 clicks[-1] + REPLY + right[1] / RATE and recorder.quiet_for(0.2) or None)
    finally:
        if program is not None:
            program.kill()
            program.wait()
        recorder.stop()

    found = bursts(recorder.samples())
    right_length = (right[1] - right[0]) / RATE
    heard, delays = 0, []
    for n, click in enumerate(clicks, 1):
        # Everything that sounds until the next click answers this one.
        until = clicks[n] if n < len(clicks) else float("inf")
        pieces = [(a, b, e) for a, b, e in found if click <= recorder.time_of(a) < until]
        if not pieces or recorder.time_of(pieces[0][0]) >= click + REPLY:
            print(f"cue {n}: not heard")
            continue
        delay = recorder.time_of(pieces[0][0]) - click
        length = (pieces[-1][1] - pieces[0][0]) / RATE
        loudness = sum(e for _, _, e in pieces) / right[2]
        # All of the cue and nothing more; a break in it (the program starved of the processor
        # for longer than its stream's buffer) is shown but is no silence.
        whole = 0.8 < loudness < 1.2 and length >= right_length - 0.05
        print(f"cue {n}: after {delay * 1000:.0f} ms, {length:.3f} s of {right_length:.3f} s"
              f"{f' in {len(pieces)} pieces' if len(pieces) > 1 else ''}, "
              f"energy {loudness:.2f} of the file's{'' if whole else ' (not whole)'}")
        if whole:
            heard += 1
            delays.append(delay)
    print(f"right cues heard whole: {heard} of {len(clicks)}")
    if delays:
        print(f"click to sound: median {statistics.median(delays) * 1000:.0f} ms, "
              f"max {max(delays) * 1000:.0f} ms")
    if heard != len(clicks):
        raise SystemExit("FAIL: not every right cue was heard")
    print("cue e2e: passed")


main()
