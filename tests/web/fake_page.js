// SPDX-License-Identifier: GPL-3.0-or-later
// A page without elements for the web desktop's tests under node: it keeps only the delay of
// the one browser timer the desktop asked for, answers every box at once, and counts the times
// the desktop's queue ran empty.
globalThis.shuhaiPage = {
    scheduled: null,
    window() {},
    control() {},
    remove() {},
    raise() {},
    focus() {},
    schedule(delay) { this.scheduled = delay; },
    cue() {},
    box() { return Promise.resolve(0); },
    input() { return Promise.resolve(""); },
    readFile() { return null; },
    writeFile() { return false; },
    download() {},
};
// No folder outlasts a test: the record stays in memory.
globalThis.shuhaiSavedFiles = {
    drained: 0,
    folder() { return ""; },
    handlersDone() { this.drained += 1; },
};
