// SPDX-License-Identifier: GPL-3.0-or-later
// Drives Debian's headless Chromium over the DevTools protocol on a pipe, with node's standard
// library alone. firefox_driver.mjs offers the same interface over Marionette, so that one check
// runs in both browsers:
//   const page = await launch({ scale, downloads })  a fresh profile; scale is the device pixel
//                                         ratio (1 or 2); downloads, a folder the page's
//                                         downloads land in
//   page.browser                          "chromium"
//   await page.goto(url)                  navigates and waits for the load
//   await page.evaluate(expression)       the expression's value (promises awaited), by value
//   await page.until(what, expression, seconds)  waits until the expression is true, or throws
//   await page.click(element)             a real mouse click at the centre of the element
//                                         (element: an expression giving a DOM element)
//   await page.key(name)                  a real key press: Enter, Tab, Escape, Backspace,
//                                         ArrowUp/Down/Left/Right, Home, End
//   await page.ctrlKey(letter)            Ctrl and a letter
//   await page.type(text)                 the text typed key by key into the focus
//   await page.screenshot(file, element)  the viewport, or the element alone, as a PNG file
//   await page.accessible(element)        {role, name, description} from the browser's own
//                                         accessibility tree
//   await page.send(method, params)       a raw DevTools command on the page's session
//   await page.close()                    ends the browser and removes its profile
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Windows key codes of the named keys the checks press; the text is what a keyboard sends.
const keys = {
    Enter: { code: 13, text: "\r" }, Tab: { code: 9 }, Escape: { code: 27 }, Backspace: { code: 8 },
    ArrowLeft: { code: 37 }, ArrowUp: { code: 38 }, ArrowRight: { code: 39 }, ArrowDown: { code: 40 },
    Home: { code: 36 }, End: { code: 35 }, Space: { code: 32, key: " ", text: " " },
};

export async function launch({ scale = 1, downloads } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "shuhai-chromium-"));
    const browser = spawn("chromium", ["--headless", "--disable-gpu", "--no-sandbox",
        "--hide-scrollbars", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
        "--no-first-run", "--window-size=1280,1000", `--force-device-scale-factor=${scale}`,
        "about:blank"], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });

    let nextId = 1;
    const waiting = new Map();
    const loaded = new Set();
    let buffered = "";
    let gone = null;
    browser.on("exit", (code) => {
        gone = new Error(`chromium ended (${code})`);
        for (const pending of waiting.values())
            pending.reject(gone);
        waiting.clear();
    });
    browser.stdio[4].on("data", (chunk) => {
        buffered += chunk.toString();
        let end;
        while ((end = buffered.indexOf("\0")) >= 0) {
            const message = JSON.parse(buffered.slice(0, end));
            buffered = buffered.slice(end + 1);
            if (message.method === "Runtime.exceptionThrown") {
                const details = message.params.exceptionDetails;
                console.error("page: " + JSON.stringify(details.exception?.description ?? details.text));
            }
            if (message.method === "Runtime.consoleAPICalled")
                console.error("page console: " + message.params.args.map((a) => a.value ?? a.description).join(" "));
            if (message.method === "Page.loadEventFired")
                loaded.add(message.sessionId);
            const pending = waiting.get(message.id);
            if (pending) {
                waiting.delete(message.id);
                message.error ? pending.reject(new Error(JSON.stringify(message.error)))
                              : pending.resolve(message.result);
            }
        }
    });

    const sendOn = (sessionId, method, params = {}) => {
        if (gone)
            return Promise.reject(gone);
        const id = nextId++;
        browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
        return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
    };

    const { targetId } = await sendOn(undefined, "Target.createTarget", { url: "about:blank" });
    const { sessionId } = await sendOn(undefined, "Target.attachToTarget", { targetId, flatten: true });
    const send = (method, params) => sendOn(sessionId, method, params);
    await send("Page.enable");
    await send("Runtime.enable");
    await send("Accessibility.enable");
    // The viewport is 1280 by 900 CSS pixels at the given pixel ratio, as in Firefox.
    await send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 900, deviceScaleFactor: scale, mobile: false });
    if (downloads)
        await sendOn(undefined, "Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

    async function evaluate(expression) {
        const { result, exceptionDetails } = await send("Runtime.evaluate",
            { expression, returnByValue: true, awaitPromise: true });
        if (exceptionDetails)
            throw new Error((exceptionDetails.exception?.description ?? exceptionDetails.text) + " in " + expression);
        return result.value;
    }

    // An expression that throws (its element not there yet, a page being replaced) counts as
    // false until the time is up; the last error is told with the time-out.
    async function until(what, expression, seconds = 30) {
        const end = Date.now() + seconds * 1000;
        let lastError = null;
        while (Date.now() < end) {
            try {
                if (await evaluate(`!!(${expression})`))
                    return;
                lastError = null;
            } catch (error) {
                if (gone)
                    throw gone;
                lastError = error;
            }
            await new Promise((r) => setTimeout(r, 50));
        }
        throw new Error("timed out waiting for " + what + (lastError ? ` (${lastError.message})` : ""));
    }

    async function goto(url) {
        loaded.delete(sessionId);
        await send("Page.navigate", { url });
        const end = Date.now() + 30000;
        while (!loaded.has(sessionId)) {
            if (Date.now() > end)
                throw new Error("timed out loading " + url);
            await new Promise((r) => setTimeout(r, 20));
        }
    }

    async function pressKey(key, code, text, modifiers = 0) {
        await send("Input.dispatchKeyEvent", { type: "keyDown", key, code: keyCodeName(key),
            text, modifiers, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code });
        await send("Input.dispatchKeyEvent", { type: "keyUp", key, code: keyCodeName(key),
            modifiers, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code });
    }

    return {
        browser: "chromium",
        send,
        evaluate,
        until,
        goto,
        async click(element) {
            const [x, y] = await evaluate(`(() => { const e = ${element};
                e.scrollIntoView({ block: "nearest", inline: "nearest" });
                const r = e.getBoundingClientRect();
                return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
            await send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y });
            for (const type of ["mousePressed", "mouseReleased"])
                await send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
        },
        async key(name) {
            const k = keys[name];
            if (!k)
                throw new Error("no key named " + name);
            await pressKey(k.key ?? name, k.code, k.text);
        },
        async ctrlKey(letter) {
            await pressKey(letter, letter.toUpperCase().charCodeAt(0), undefined, 2);
        },
        async type(text) {
            for (const c of text) {
                const code = /[0-9]/.test(c) ? c.charCodeAt(0) : /[a-z]/i.test(c) ? c.toUpperCase().charCodeAt(0)
                    : c === "-" ? 189 : c === "." ? 190 : 0;
                await pressKey(c, code, c);
            }
        },
        async screenshot(file, element) {
            let clip;
            if (element) {
                const r = await evaluate(`(() => { const r = (${element}).getBoundingClientRect();
                    return { x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height }; })()`);
                clip = { ...r, scale: 1 };
            }
            const { data } = await send("Page.captureScreenshot", { format: "png", clip });
            writeFileSync(file, Buffer.from(data, "base64"));
        },
        async accessible(element) {
            const { result, exceptionDetails } = await send("Runtime.evaluate", { expression: element });
            if (exceptionDetails || !result.objectId)
                throw new Error("no element " + element);
            const { nodes } = await send("Accessibility.getPartialAXTree",
                { objectId: result.objectId, fetchRelatives: false });
            const { node: { backendNodeId } } = await send("DOM.describeNode", { objectId: result.objectId });
            const node = nodes.find((n) => n.backendDOMNodeId === backendNodeId) ?? nodes[0];
            return { role: node.role?.value ?? "", name: node.name?.value ?? "",
                description: node.description?.value ?? "" };
        },
        async close() {
            if (!gone) {
                const exited = new Promise((r) => browser.once("exit", r));
                // Asked to close, the browser ends its helper processes before it goes, and
                // so they stop writing to the profile; a kill is the last resort.
                sendOn(undefined, "Browser.close").catch(() => {});
                const killer = setTimeout(() => browser.kill("SIGKILL"), 10000);
                await exited;
                clearTimeout(killer);
            }
            // A helper process may still be ending as the browser goes, its last files with it.
            rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        },
    };
}

// The DOM code of a key: "KeyA", "Digit4", "Minus", or the key's own name.
function keyCodeName(key) {
    if (/^[a-z]$/i.test(key))
        return "Key" + key.toUpperCase();
    if (/^[0-9]$/.test(key))
        return "Digit" + key;
    return { "-": "Minus", ".": "Period", " ": "Space", "\r": "Enter" }[key] ?? key;
}
