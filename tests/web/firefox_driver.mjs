// SPDX-License-Identifier: GPL-3.0-or-later
// Drives Debian's headless Firefox ESR over its Marionette protocol (length-prefixed JSON on a
// TCP port of the loopback), with node's standard library alone. The interface is the one of
// chromium_driver.mjs (see there); page.browser is "firefox", and page.send(command, params)
// is a raw Marionette command. The accessible role and name are Firefox's own computation
// (WebDriver:GetComputedRole / GetComputedLabel); Marionette has no command for the
// description, so it is read from Firefox's accessibility service itself.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

// WebDriver's code points of the named keys.
const keys = {
    Enter: "\uE007", Tab: "\uE004", Escape: "\uE00C", Backspace: "\uE003", ArrowLeft: "\uE012",
    ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015", Home: "\uE011", End: "\uE010",
    Space: " ",
};
const control = "\uE009";
const elementKey = "element-6066-11e4-a52e-4f735466cecf";

// A profile that starts quietly, listens for Marionette on a port of its own choice (written to
// MarionetteActivePort), scales the page by the pixel ratio and saves downloads unasked.
function userPrefs({ scale, downloads }) {
    const prefs = {
        "marionette.port": 0,
        "layout.css.devPixelsPerPx": String(scale),
        "browser.shell.checkDefaultBrowser": false,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.aboutwelcome.enabled": false,
        "datareporting.policy.dataSubmissionEnabled": false,
        "toolkit.telemetry.reportingpolicy.firstRun": false,
        "app.update.disabledForTesting": true,
        "browser.tabs.warnOnClose": false,
        "ui.prefersReducedMotion": 1,
        // The accessible tree is kept even with no screen reader: the checks read it.
        "accessibility.force_disabled": -1,
    };
    if (downloads)
        Object.assign(prefs, {
            "browser.download.dir": downloads,
            "browser.download.folderList": 2,
            "browser.download.useDownloadDir": true,
            "browser.download.always_ask_before_handling_new_types": false,
            "browser.download.manager.showWhenStarting": false,
            "browser.download.alwaysOpenPanel": false,
            "browser.helperApps.neverAsk.saveToDisk": "text/csv,application/octet-stream",
        });
    return Object.entries(prefs).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});`).join("\n") + "\n";
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await test();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error("timed out waiting for " + what);
        await pause(50);
    }
}

export async function launch({ scale = 1, downloads } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "shuhai-firefox-"));
    writeFileSync(join(profile, "user.js"), userPrefs({ scale, downloads }));
    const browser = spawn("firefox-esr", ["--headless", "--marionette", "--no-remote",
        // The description is read by a script with the system's rights.
        "-remote-allow-system-access", "-profile", profile, "about:blank"],
        { stdio: ["ignore", "ignore", "ignore"], env: { ...process.env, MOZ_HEADLESS: "1" } });
    let gone = null;
    browser.on("exit", (code) => { gone = new Error(`firefox ended (${code})`); });

    const portFile = join(profile, "MarionetteActivePort");
    const port = await waitFor("Marionette's port", () => {
        if (gone)
            throw gone;
        return existsSync(portFile) && Number(readFileSync(portFile, "utf8").trim());
    }, 60);

    const socket = connect(port, "127.0.0.1");
    await new Promise((resolve, reject) => { socket.once("connect", resolve); socket.once("error", reject); });
    let buffered = Buffer.alloc(0);
    let nextId = 1;
    const waiting = new Map();
    let greeted;
    const greeting = new Promise((r) => { greeted = r; });
    const fail = (error) => {
        for (const pending of waiting.values())
            pending.reject(error);
        waiting.clear();
    };
    socket.on("error", (error) => fail(error));
    socket.on("close", () => fail(gone ?? new Error("Marionette's connection closed")));
    socket.on("data", (chunk) => {
        buffered = Buffer.concat([buffered, chunk]);
        for (;;) {
            const colon = buffered.indexOf(":");
            if (colon < 0)
                return;
            const length = Number(buffered.subarray(0, colon).toString());
            if (buffered.length < colon + 1 + length)
                return;
            const message = JSON.parse(buffered.subarray(colon + 1, colon + 1 + length).toString());
            buffered = buffered.subarray(colon + 1 + length);
            if (!Array.isArray(message)) {
                greeted(message);
                continue;
            }
            const [, id, error, result] = message;
            const pending = waiting.get(id);
            if (pending) {
                waiting.delete(id);
                error ? pending.reject(new Error(`${pending.command}: ${error.error}: ${error.message}`))
                      : pending.resolve(result);
            }
        }
    });
    await greeting;

    const send = (command, params = {}) => {
        if (gone)
            return Promise.reject(gone);
        const id = nextId++;
        const body = Buffer.from(JSON.stringify([0, id, command, params]));
        socket.write(`${body.length}:`);
        socket.write(body);
        return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, command }));
    };

    await send("WebDriver:NewSession", { capabilities: { alwaysMatch: { acceptInsecureCerts: true } } });
    await send("WebDriver:SetTimeouts", { script: 120000, pageLoad: 60000, implicit: 0 });
    // The viewport of the Chromium checks, 1280 by 900 CSS pixels: the window is its frame more.
    await send("WebDriver:SetWindowRect", { width: 1280, height: 900 });
    const inner = await execute("return [window.outerWidth - window.innerWidth, window.outerHeight - window.innerHeight];");
    await send("WebDriver:SetWindowRect", { width: 1280 + inner[0], height: 900 + inner[1] });

    async function execute(script, args = []) {
        const { value } = await send("WebDriver:ExecuteScript", { script, args });
        return value;
    }

    async function evaluate(expression) {
        return execute(`return (${expression});`);
    }

    async function elementOf(element) {
        const ref = await execute(`return (${element});`);
        if (!ref || !ref[elementKey])
            throw new Error("no element " + element);
        return ref;
    }

    async function keyActions(actions) {
        await send("WebDriver:PerformActions", { actions: [{ type: "key", id: "keyboard", actions }] });
        await send("WebDriver:ReleaseActions");
    }

    const press = (value) => [{ type: "keyDown", value }, { type: "keyUp", value }];

    // The description of the element's accessible, from Firefox's accessibility service in the
    // page's own process (a script with the system's rights, which the browser was started to
    // allow). The service builds the tree when first asked, so the first answer may be empty.
    async function description(element) {
        const ref = await elementOf(element);
        const found = await waitFor("the accessible of " + element, async () => {
            const { value } = await send("WebDriver:ExecuteScript", { sandbox: "system", args: [ref], script: `
                const service = Cc["@mozilla.org/accessibilityService;1"].getService(Ci.nsIAccessibilityService);
                const accessible = service.getAccessibleFor(arguments[0]);
                return accessible ? { description: accessible.description } : null;` });
            return value;
        }, 10);
        return found.description;
    }

    return {
        browser: "firefox",
        send,
        evaluate,
        // An expression that throws (its element not there yet, a page being replaced) counts
        // as false until the time is up; the last error is told with the time-out.
        async until(what, expression, seconds = 30) {
            let lastError = null;
            try {
                await waitFor(what, () => evaluate(`!!(${expression})`).then((v) => { lastError = null; return v; },
                    (error) => {
                        if (gone)
                            throw gone;
                        lastError = error;
                        return false;
                    }), seconds);
            } catch (error) {
                throw lastError && error !== gone ? new Error(`${error.message} (${lastError.message})`) : error;
            }
        },
        async goto(url) {
            await send("WebDriver:Navigate", { url });
        },
        async click(element) {
            const origin = await elementOf(element);
            await send("WebDriver:PerformActions", { actions: [{ type: "pointer", id: "mouse",
                parameters: { pointerType: "mouse" }, actions: [
                    { type: "pointerMove", x: 0, y: 0, origin },
                    { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] });
            await send("WebDriver:ReleaseActions");
        },
        async key(name) {
            if (!keys[name])
                throw new Error("no key named " + name);
            await keyActions(press(keys[name]));
        },
        async ctrlKey(letter) {
            await keyActions([{ type: "keyDown", value: control }, ...press(letter),
                { type: "keyUp", value: control }]);
        },
        async type(text) {
            await keyActions([...text].flatMap(press));
        },
        async screenshot(file, element) {
            const id = element ? (await elementOf(element))[elementKey] : undefined;
            const { value } = await send("WebDriver:TakeScreenshot", { id, full: false, scroll: !!element });
            writeFileSync(file, Buffer.from(value, "base64"));
        },
        async accessible(element) {
            const { id } = { id: (await elementOf(element))[elementKey] };
            const { value: role } = await send("WebDriver:GetComputedRole", { id });
            const { value: name } = await send("WebDriver:GetComputedLabel", { id });
            return { role, name, description: await description(element) };
        },
        async close() {
            if (!gone) {
                const exited = new Promise((r) => browser.once("exit", r));
                // Asked to quit, the browser ends by itself; one that does not is killed.
                send("Marionette:Quit", { flags: ["eForceQuit"] }).catch(() => {});
                const killer = setTimeout(() => browser.kill("SIGKILL"), 15000);
                await exited;
                clearTimeout(killer);
            }
            socket.destroy();
            // A helper process may still be ending as the browser goes, its last files with it.
            rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        },
    };
}
