// SPDX-License-Identifier: GPL-3.0-or-later
// A page without elements for the web desktop's tests under node: it keeps only the delay of
// the one browser timer the desktop asked for, and answers every box at once.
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
};
