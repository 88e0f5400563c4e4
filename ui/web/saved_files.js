// SPDX-License-Identifier: GPL-3.0-or-later
// The page's files that outlast it (the learning record): a folder of the module's file system
// kept in the browser's IndexedDB, loaded before main runs and written back soon after the
// handlers that changed it. Linked into the module ahead of its own code (--pre-js), whose
// FS, IDBFS and run dependencies it uses.
var shuhaiSavedFiles = (function () {
    const folder = "/persist";
    // Written back this long after the last handler that changed a file: a drill's answers a
    // second apart then cost one write each, a burst of handlers one in all.
    const settleMs = 300;
    let loaded = false;
    let heldElsewhere = false;
    let writing = false;
    let again = false;
    let timer = null;
    let lastLook = 0;
    let lastNames = "";
    const idle = [];

    // Whether a file of the folder changed since the last look: a name came or went, or one
    // was written to since then (the same millisecond counts, as the clock is that coarse).
    function changedSinceLastLook() {
        const now = Date.now();
        let changed = false;
        const names = [];
        const visit = (path) => {
            for (const name of FS.readdir(path)) {
                if (name === "." || name === "..")
                    continue;
                const full = path + "/" + name;
                const stat = FS.stat(full);
                names.push(full);
                if (stat.mtime.getTime() >= lastLook)
                    changed = true;
                if (FS.isDir(stat.mode))
                    visit(full);
            }
        };
        visit(folder);
        const joined = names.join("\n");
        if (joined !== lastNames)
            changed = true;
        lastNames = joined;
        lastLook = now;
        return changed;
    }

    // One write at a time: changes made while one is under way are written after it.
    function write() {
        if (timer !== null) {
            clearTimeout(timer);
            timer = null;
        }
        if (writing) {
            again = true;
            return;
        }
        writing = true;
        FS.syncfs(false, (error) => {
            writing = false;
            if (error)
                console.warn("数海飞鹰: the saved files could not be written back", error);
            if (again) {
                again = false;
                write();
                return;
            }
            while (idle.length > 0)
                idle.shift()();
        });
    }

    function writeSoon() {
        if (timer !== null)
            clearTimeout(timer);
        timer = setTimeout(write, settleMs);
    }

    // Before main: the folder is mounted and filled from IndexedDB. Without IndexedDB (a
    // private window that refuses it) the folder stays in memory and lives as long as the page.
    function mountAndRead(done) {
        FS.mkdir(folder);
        try {
            FS.mount(IDBFS, {}, folder);
        } catch (e) {
            console.warn("数海飞鹰: files kept for this page only", e);
            done();
            return;
        }
        FS.syncfs(true, (error) => {
            if (error)
                console.warn("数海飞鹰: the saved files could not be read", error);
            else
                loaded = true;
            changedSinceLastLook();
            done();
        });
    }
    // One page at a time keeps the folder: two pages of the program would each write back
    // their own copy of the record and so wipe out the other's runs. A second page waits a
    // little for the first to go (a reload hands the lock over at once), then keeps nothing.
    function load() {
        addRunDependency("shuhai-saved-files");
        const done = () => removeRunDependency("shuhai-saved-files");
        if (!navigator.locks) { // only pages of a secure context have locks
            mountAndRead(done);
            return;
        }
        const giveUp = new AbortController();
        const waited = setTimeout(() => giveUp.abort(), 3000);
        navigator.locks.request("shuhai-saved-files", { signal: giveUp.signal }, () => {
            clearTimeout(waited);
            mountAndRead(done);
            return new Promise(() => {}); // held while the page lives
        }).catch(() => {
            heldElsewhere = true;
            console.warn("数海飞鹰: another page of the program keeps the saved files");
            done();
        });
        const leaving = () => {
            if (loaded && (timer !== null || changedSinceLastLook()))
                write();
        };
        addEventListener("pagehide", leaving);
        addEventListener("visibilitychange", () => {
            if (document.visibilityState === "hidden")
                leaving();
        });
    }

    Module["preRun"] = [].concat(Module["preRun"] || [], load);

    return {
        // The folder, or empty while it is not kept (its files would be lost, or would later
        // overwrite what IndexedDB holds). While another page keeps it, a folder that does not
        // exist: the record then cannot be opened and says so to the learner, as for any
        // folder it cannot write to, rather than keeping runs that would vanish unsaid.
        folder() {
            return loaded ? folder : heldElsewhere ? "/kept-by-another-page" : "";
        },
        // The dispatcher has run every waiting handler.
        handlersDone() {
            if (loaded && changedSinceLastLook())
                writeSoon();
        },
        // Resolves once the writes asked for so far are done (for the page check, which reloads
        // the page only then).
        written() {
            if (timer === null && !writing)
                return Promise.resolve();
            return new Promise((resolve) => idle.push(resolve));
        },
    };
})();
