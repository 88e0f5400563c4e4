// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's load speed, size and idle cost, in headless Chromium (tests/web's driver), on a
// site this script serves on 127.0.0.1 (run by hand, never by a test):
// - size: every file of the site as it is and gzipped at level 9;
// - cold load: a new profile each time (empty cache, no service worker), the preference already
//   saying "no tip window" as a returning learner's would. When the main panel's first button
//   (加) is there, the page waits for the next frame, clicks it (a DOM click through the page's
//   own handler, the module's dispatcher and the form) and notes when the addition drill's window
//   is in the page: that moment, by performance.now() from the navigation's start, is the panel
//   answering a click. Median of RUNS; then as many loads in one browser, from the service
//   worker's cache once it is active (a returning learner's);
// - idle: the CPU of Chromium's processes by kind (every thread, from /proc's schedstat, as
//   bench/measure.sh takes the desktop program's) and the page's main-thread task time (DevTools
//   Performance.getMetrics) over 10 s, with the addition drill open and no run, then with a run
//   counting down (自定, a limit of 60 s). Median of RUNS, at most 3.
//   node bench/web_load.mjs SITE_FOLDER [RUNS]
import { readdirSync, readFileSync, readlinkSync } from "node:fs";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";
import { launch } from "../tests/web/chromium_driver.mjs";
import { serveSite } from "../tests/web/static_site.mjs";
import { customSettings, median, range } from "./web_bench.mjs";

const [folder, runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
const idleSeconds = 10;

const kb = (bytes) => (bytes / 1024).toFixed(1);

// --- size ---------------------------------------------------------------------------------------
function filesOf(dir) {
    return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
        e.isDirectory() ? filesOf(join(dir, e.name)) : [join(dir, e.name)]);
}
let raw = 0, packed = 0;
console.log("| file | bytes | gzip -9 |\n|---|---|---|");
const sizes = filesOf(folder).map((file) => {
    const data = readFileSync(file);
    return { name: relative(folder, file), raw: data.length, packed: gzipSync(data, { level: 9 }).length };
}).sort((a, b) => b.packed - a.packed);
for (const s of sizes) {
    raw += s.raw;
    packed += s.packed;
    console.log(`| ${s.name} | ${s.raw} | ${s.packed} |`);
}
console.log(`| all ${sizes.length} files | ${kb(raw)} KB | ${kb(packed)} KB |\n`);

// --- the page -----------------------------------------------------------------------------------
// Set before the page's own scripts run: the preference file and the watch on the main panel.
const returningLearner = `
localStorage.setItem("shuhai:Kestrel.SWC", '"2.71828"\\r\\n');
window.shuhaiBench = {};
// The module's steps: instantiated (its first preRun), then the saved files loaded from IndexedDB
// (the runtime ready, main next).
window.Module = { preRun: [() => { window.shuhaiBench.instantiated = performance.now(); }],
                  onRuntimeInitialized() { window.shuhaiBench.runtime = performance.now(); } };
const buttonOf = (text) => [...document.querySelectorAll(".shuhai-button")]
    .find((e) => e.textContent.trim() === text);
const drillShown = () => [...document.querySelectorAll(".shuhai-caption")]
    .some((e) => e.textContent.trim() === "加法口算练习");
new MutationObserver((changes, observer) => {
    const bench = window.shuhaiBench;
    if (!bench.panel && buttonOf("加") && buttonOf("数学工具集锦")) {
        bench.panel = performance.now();
        requestAnimationFrame(() => setTimeout(() => {
            bench.clicked = performance.now();
            buttonOf("加").click();
        }));
    }
    if (bench.clicked && !bench.answered && drillShown()) {
        bench.answered = performance.now();
        observer.disconnect();
    }
}).observe(document, { childList: true, subtree: true, characterData: true });
`;

// One load of the page in PAGE, to the click answered, with the times of its steps.
async function timedLoad(page, address) {
    await page.goto(address);
    await page.until("the click answered", `window.shuhaiBench?.answered`, 60);
    return await page.evaluate(`(() => {
        const entry = (name) => performance.getEntriesByType("resource").find((e) => e.name.endsWith(name));
        const wasm = entry("/shuhai.wasm"), js = entry("/shuhai.js");
        const navigation = performance.getEntriesByType("navigation")[0];
        return { ...window.shuhaiBench, wasmFetched: wasm.responseEnd, jsFetched: js.responseEnd,
                 domContentLoaded: navigation.domContentLoadedEventEnd, load: navigation.loadEventEnd,
                 fromWorker: navigation.workerStart > 0 };
    })()`);
}

async function coldLoad(address) {
    const page = await launch();
    try {
        await page.send("Page.addScriptToEvaluateOnNewDocument", { source: returningLearner });
        return await timedLoad(page, address);
    } finally {
        await page.close();
    }
}

// A returning learner's loads: the site from the service worker's cache, in one browser.
async function warmLoads(address) {
    const page = await launch();
    try {
        await page.send("Page.addScriptToEvaluateOnNewDocument", { source: returningLearner });
        await timedLoad(page, address);
        const active = `navigator.serviceWorker.getRegistration().then((r) => r?.active?.state === "activated")`;
        for (const end = Date.now() + 60000; !(await page.evaluate(active));) {
            if (Date.now() > end)
                throw new Error("the service worker did not become active");
            await new Promise((r) => setTimeout(r, 100));
        }
        const loads = [];
        for (let i = 0; i < runs; ++i)
            loads.push(await timedLoad(page, address));
        if (!loads.every((l) => l.fromWorker))
            throw new Error("a load did not come from the service worker");
        return loads;
    } finally {
        await page.close();
    }
}

// The module compiled alone from its bytes, in a page of its own, by the engine's first tier.
async function compileTime(address) {
    const page = await launch();
    try {
        await page.goto(address + "manifest.webmanifest");
        return await page.evaluate(`fetch("shuhai.wasm").then((r) => r.arrayBuffer()).then((bytes) => {
            const start = performance.now();
            return WebAssembly.compile(bytes).then(() => performance.now() - start);
        })`);
    } finally {
        await page.close();
    }
}

// Chromium's processes under this one (the browser, the page's renderer, the GPU process, the
// audio service...), each one's CPU time so far in nanoseconds summed over its threads, by kind.
function processesUnder(root) {
    const children = new Map();
    for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
            const parent = stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1];
            children.set(parent, [...(children.get(parent) ?? []), pid]);
        } catch { /* gone meanwhile */ }
    }
    const found = [];
    const walk = (pid) => (children.get(pid) ?? []).forEach((child) => { found.push(child); walk(child); });
    walk(String(root));
    return found;
}
function cpuNanoseconds(pid) {
    let sum = 0;
    try {
        for (const task of readdirSync(`/proc/${pid}/task`))
            sum += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
    } catch { /* gone meanwhile */ }
    return sum;
}
function cpuByKind() {
    const kinds = { renderer: 0, utility: 0, "gpu-process": 0, browser: 0, all: 0 };
    for (const pid of processesUnder(process.pid)) {
        let command = "";
        try {
            if (!readlinkSync(`/proc/${pid}/exe`).includes("chrom"))
                continue;
            command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
        } catch { continue; }
        const kind = /--type=([a-z-]+)/.exec(command)?.[1] ?? "browser";
        const used = cpuNanoseconds(pid);
        kinds[kind] = (kinds[kind] ?? 0) + used;
        kinds.all += used;
    }
    return kinds;
}

// The page's main-thread time so far, in ms: all its tasks, and of that its script, style
// and layout.
async function pageTimes(page) {
    const { metrics } = await page.send("Performance.getMetrics");
    const ms = (name) => metrics.find((m) => m.name === name).value * 1000;
    return { tasks: ms("TaskDuration"), script: ms("ScriptDuration"),
             style: ms("RecalcStyleDuration"), layout: ms("LayoutDuration") };
}

// CPU over the idle time, once the page has settled: less than 20 ms of the renderer's CPU in a
// second, as the desktop program's measurement waits for, or SETTLE seconds at most.
async function idleCost(page, settle) {
    for (let tries = 0; tries < settle; ++tries) {
        const before = cpuByKind().renderer;
        await new Promise((r) => setTimeout(r, 1000));
        if (cpuByKind().renderer - before < 20e6)
            break;
    }
    const [cpuBefore, timesBefore] = [cpuByKind(), await pageTimes(page)];
    await new Promise((r) => setTimeout(r, idleSeconds * 1000));
    const [cpu, times] = [cpuByKind(), await pageTimes(page)];
    const cost = {};
    for (const key of Object.keys(cpu))
        cost[key] = (cpu[key] - (cpuBefore[key] ?? 0)) / 1e6;
    for (const key of Object.keys(times))
        cost[key] = times[key] - timesBefore[key];
    return cost;
}

async function idleRun(address) {
    const page = await launch();
    try {
        await page.send("Page.addScriptToEvaluateOnNewDocument", { source: `localStorage.setItem("shuhai:Kestrel.SWC", '"2.71828"\\r\\n');` });
        await page.send("Performance.enable");
        await page.goto(address + "?open=kjia");
        const start = `[...document.querySelectorAll(".shuhai-button")].find((e) => e.textContent.trim() === "Start")`;
        await page.until("the addition drill", start, 60);
        const open = await idleCost(page, 20);
        // 自定 with a limit of 60 s (its four input boxes, the others answered as they come),
        // then Start: the run waits for an answer. Its start (the cues decoded and played) is
        // over 5 s later, and the 10 s measured end long before the hurry and the time-out.
        await customSettings(page, { 自定限定时间: "60" });
        await page.click(start);
        // The boxes: count, limit, question, seconds left.
        const boxes = `[...document.querySelectorAll(".shuhai-textbox")].map((e) => e.value)`;
        await page.until("the countdown at 55 s", `(([, limit, , left]) => limit === "60" && /^[0-9]+$/.test(left)
            && Number(left) <= 55)(${boxes})`, 30);
        const running = await idleCost(page, 0);
        const limit = await page.evaluate(boxes);
        return { open, running, limit };
    } finally {
        await page.close();
    }
}

const site = await serveSite(folder);
try {
    const loads = [];
    for (let i = 0; i < runs; ++i) {
        loads.push(await coldLoad(site.address));
        console.log("cold load " + JSON.stringify(loads.at(-1), (k, v) => typeof v === "number" ? Math.round(v) : v));
    }
    const warm = await warmLoads(site.address);
    const row = (what, key) => console.log(`| ${what} | ${range(loads.map((l) => l[key]))} | ${range(warm.map((l) => l[key]))} |`);
    console.log(`\n| ms from the navigation's start, median of ${runs} (min–max) | cold | from the service worker |\n|---|---|---|`);
    row("shuhai.js fetched", "jsFetched");
    row("shuhai.wasm fetched", "wasmFetched");
    row("the module compiled and instantiated", "instantiated");
    row("the saved files loaded from IndexedDB: main runs", "runtime");
    row("main panel in the page", "panel");
    row("the click on 加 dispatched (next frame)", "clicked");
    row("**the drill's window in the page: the panel answered**", "answered");
    row("load event", "load");
    const compiles = [];
    for (let i = 0; i < runs; ++i)
        compiles.push(await compileTime(site.address));
    console.log(`\nshuhai.wasm compiled alone from its bytes (WebAssembly.compile): ${range(compiles)} ms\n`);

    const idle = [];
    for (let i = 0; i < Math.max(1, Math.min(runs, 3)); ++i) {
        idle.push(await idleRun(site.address));
        console.log("idle " + JSON.stringify(idle.at(-1), (k, v) => typeof v === "number" ? Math.round(v * 10) / 10 : v));
    }
    const cell = (state, key) => range(idle.map((r) => r[state][key]), 1);
    const keys = ["renderer", "utility", "gpu-process", "browser", "all", "tasks", "script"];
    console.log(`\n| ${idleSeconds} s idle, ms of CPU, median of ${idle.length} (min–max) | renderer | audio and other services | GPU process | browser process | all of Chromium | the page's tasks | of which script |`);
    console.log("|---|---|---|---|---|---|---|---|");
    for (const [state, what] of [["open", "addition drill open, no run"], ["running", "a run counting down"]])
        console.log(`| ${what} | ${keys.map((key) => cell(state, key)).join(" | ")} |`);
} finally {
    await site.stop();
}
