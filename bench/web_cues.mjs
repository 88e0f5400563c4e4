// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's cues, heard and how soon after the click, in headless Chromium (tests/web's
// driver) on a site this script serves on 127.0.0.1 (run by hand, never by a test). A learner's
// way: the main panel's 加 clicked, 自定 with a count of 24, Start, and every question answered
// right (the answer put into the answer box, then a real mouse click on Next); after each click
// the script waits until that click's cue has ended. A third of the questions are answered at
// once, with the page's audio still running from the last cue; the others wait first until it
// rests (suspended, or 8 s after the last cue ended), and half of these are clicked by the page's
// own element.click(), with no pointer going down before it, to show what waking the audio
// costs in the cue itself.
// The page is watched from outside, by a script set before its own: the clicks (the event's
// timeStamp), every cue asked of the page, every source node's start and stop (performance.now)
// and end, every cue file's decoding, every audio context made and its states. A source's sound
// is heard when the context's own clock says its first sample leaves for the output
// (getOutputTimestamp); the context's baseLatency and outputLatency are reported beside it.
//   node bench/web_cues.mjs SITE_FOLDER [RUNS]      (SHUHAI_CUES_LOG=1 also prints the raw log)
import { launch } from "../tests/web/chromium_driver.mjs";
import { serveSite } from "../tests/web/static_site.mjs";
import { customSettings, range } from "./web_bench.mjs";

const [folder, runsText = "1"] = process.argv.slice(2);
const runs = Number(runsText);
const questions = 24;

const watch = `
localStorage.setItem("shuhai:Kestrel.SWC", '"2.71828"\\r\\n');
(() => {
    const log = window.shuhaiCues = { asked: [], sources: [], decodes: [], contexts: [], states: [], clicks: [] };
    // The cue file each decoded buffer came from: the fetched bytes are known by their response.
    const urlOfBytes = new WeakMap(), urlOfBuffer = new WeakMap();
    const arrayBuffer = Response.prototype.arrayBuffer;
    Response.prototype.arrayBuffer = function () {
        const url = this.url;
        return arrayBuffer.call(this).then((bytes) => { urlOfBytes.set(bytes, url); return bytes; });
    };
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function (bytes, ...rest) {
        const entry = { url: urlOfBytes.get(bytes), began: performance.now() };
        log.decodes.push(entry);
        return decode.call(this, bytes, ...rest).then((buffer) => {
            entry.ended = performance.now();
            urlOfBuffer.set(buffer, entry.url);
            return buffer;
        });
    };
    const Native = window.AudioContext;
    window.AudioContext = class extends Native {
        constructor(...args) {
            const began = performance.now();
            super(...args);
            log.contexts.push({ began, made: performance.now(), state: this.state,
                                gesture: navigator.userActivation?.isActive ?? null });
            log.states.push({ at: performance.now(), state: this.state });
            this.addEventListener("statechange", () => log.states.push({ at: performance.now(), state: this.state }));
        }
    };
    delete window.webkitAudioContext;
    const resume = AudioContext.prototype.resume;
    log.resumes = [];
    AudioContext.prototype.resume = function () {
        const at = performance.now();
        const done = resume.call(this);
        log.resumes.push({ at, took: performance.now() - at });
        return done;
    };
    const source = AudioBufferSourceNode.prototype;
    const start = source.start, stop = source.stop;
    source.start = function (...args) {
        const context = this.context;
        const entry = { at: performance.now(), url: urlOfBuffer.get(this.buffer), state: context.state,
                        duration: this.buffer.duration * 1000, contextTime: context.currentTime,
                        baseLatency: context.baseLatency, outputLatency: context.outputLatency };
        log.sources.push(entry);
        this.shuhaiEntry = entry;
        // Once the context runs, its clock maps the start's sample to the moment it is output.
        const heard = () => {
            const stamp = context.getOutputTimestamp();
            if (context.state !== "running" || !(stamp.contextTime > entry.contextTime))
                return setTimeout(heard, 5);
            entry.heard = stamp.performanceTime - (stamp.contextTime - entry.contextTime) * 1000;
            entry.outputLatency = context.outputLatency;
        };
        heard();
        this.addEventListener("ended", () => { entry.ended = performance.now(); });
        return start.apply(this, args);
    };
    source.stop = function (...args) {
        if (this.shuhaiEntry)
            this.shuhaiEntry.stopped = performance.now();
        return stop.apply(this, args);
    };
    // The page's cue player, as the module calls it.
    let page;
    Object.defineProperty(window, "shuhaiPage", { configurable: true, get: () => page, set(value) {
        const cue = value.cue;
        value.cue = (path) => { log.asked.push({ at: performance.now(), path }); return cue(path); };
        page = value;
    } });
    for (const type of ["pointerdown", "click"])
        window.addEventListener(type, (event) => log.clicks.push({ type, at: event.timeStamp,
            handled: performance.now(), on: event.target.textContent?.trim() ?? "" }), true);
    // The main panel's first frame.
    new MutationObserver((changes, observer) => {
        if ([...document.querySelectorAll(".shuhai-button")].some((e) => e.textContent.trim() === "加")) {
            observer.disconnect();
            log.panel = performance.now();
            requestAnimationFrame(() => { log.panelFrame = performance.now(); });
        }
    }).observe(document, { childList: true, subtree: true });
})();
`;

const button = (text) =>
    `[...document.querySelectorAll(".shuhai-button")].find((e) => e.offsetParent && e.textContent.trim() === ${JSON.stringify(text)})`;
const answer = `[...document.querySelectorAll('input[aria-label="答案"]')].find((e) => e.offsetParent)`;
const number = `[...document.querySelectorAll('input[aria-label="题号"]')].find((e) => e.offsetParent)?.value`;

async function drill(address) {
    const page = await launch();
    try {
        await page.send("Page.addScriptToEvaluateOnNewDocument", { source: watch });
        await page.goto(address);
        await page.until("the main panel", button("加"), 60);
        await page.click(button("加"));
        await page.until("the addition drill", button("Start"), 30);
        await customSettings(page, { 自定题量: String(questions), 自定限定时间: "60" });
        await page.click(button("Start"));
        const nexts = [];
        for (let asked = 1; asked <= questions; ++asked) {
            await page.until(`question ${asked}`, `(${number}) === "${asked}" && (${answer})?.getAttribute("aria-description")`, 30);
            const question = await page.evaluate(`(${answer}).getAttribute("aria-description")`);
            const [, a, b] = question.match(/^(\d+) \+ (\d+) =$/) ?? [];
            if (a === undefined)
                throw new Error(`the question "${question}" is no sum`);
            // No key is pressed: the click alone is the learner's gesture.
            await page.evaluate(`(() => { const box = ${answer}; box.value = "${Number(a) + Number(b)}";
                box.dispatchEvent(new Event("input", { bubbles: true })); })()`);
            const way = ["running", "rest", "rest, script click"][asked % 3];
            const resting = way !== "running";
            if (resting)
                await page.until("the audio to rest", `(() => { const log = window.shuhaiCues;
                    const last = log.sources.at(-1);
                    return log.states.at(-1)?.state === "suspended"
                        || performance.now() - (last.ended ?? last.stopped ?? Infinity) > 8000; })()`, 30);
            const before = await page.evaluate(`window.shuhaiCues.sources.length`);
            if (way === "rest, script click")
                await page.evaluate(`(${button("Next")}).click()`);
            else
                await page.click(button("Next"));
            // Its cue started and ended (or was cut off by a newer one), and heard.
            await page.until(`the cue of question ${asked}`, `(() => { const s = window.shuhaiCues.sources[${before}];
                return s && (s.ended !== undefined || s.stopped !== undefined) && s.heard !== undefined; })()`, 30);
            nexts.push({ question: asked, way });
        }
        const log = await page.evaluate(`window.shuhaiCues`);
        if (process.env.SHUHAI_CUES_LOG)
            console.log(JSON.stringify(log, (k, v) => typeof v === "number" ? Math.round(v * 10) / 10 : v));
        return { log, nexts };
    } finally {
        await page.close();
    }
}

const name = (url) => url?.replace(/^.*\/sound\//, "") ?? "?";

function analyse({ log, nexts }) {
    const clicks = log.clicks.filter((c) => c.type === "click" && c.on === "Next");
    const cutOff = (s) => `${name(s.url)} at ${s.at.toFixed(0)} ms, ${((s.stopped ?? s.ended) - s.at).toFixed(0)} of its ${s.duration.toFixed(0)} ms`;
    if (clicks.length !== nexts.length)
        throw new Error(`${clicks.length} clicks on Next seen, ${nexts.length} made`);
    const plays = clicks.map((click, i) => {
        const until = clicks[i + 1]?.at ?? Infinity;
        const started = log.sources.filter((s) => s.at >= click.at && s.at < until);
        const s = started[0];
        const asked = log.asked.find((a) => a.at >= click.at && a.at < until);
        return { ...nexts[i], cues: started.map((x) => name(x.url)), right: started.length >= 1 && name(s.url) === "right.wav",
                 state: s?.state, toAsked: asked ? asked.at - click.at : NaN,
                 delay: s ? s.at - click.at : NaN, heard: s ? s.heard - click.at : NaN,
                 baseLatency: s?.baseLatency, outputLatency: s?.outputLatency };
    });
    // A source that stopped early, not at a newer one's start, or that was playing when the
    // context was suspended.
    const cut = log.sources.filter((s, i) => {
        const newer = log.sources[i + 1];
        if (s.stopped !== undefined)
            return !(newer && newer.at - s.stopped < 5);
        // Its end comes once its last sample is rendered, which may run ahead of the output by
        // the output's latency (a context just resumed fills the output's buffer at once).
        const suspendedMeanwhile = log.states.some((x) => x.state !== "running" && x.at > s.at && x.at < (s.ended ?? Infinity));
        const ahead = 1000 * (s.baseLatency + s.outputLatency) + 5;
        return suspendedMeanwhile || (s.ended !== undefined && s.ended - s.at < s.duration - ahead);
    });
    // Every cue asked, from the asking to its source's start: a file's first play against its later ones.
    const byFile = new Map();
    for (const s of log.sources) {
        const asked = log.asked.filter((a) => a.at <= s.at && s.url?.endsWith(a.path.replace(/^.*\//, "/"))).at(-1);
        if (!asked)
            continue;
        const file = name(s.url);
        const decoded = log.decodes.find((d) => d.url === s.url);
        if (!byFile.has(file))
            byFile.set(file, { first: s.at - asked.at, later: [], decodedAfterAsking: decoded && decoded.began >= asked.at,
                               decode: decoded ? decoded.ended - decoded.began : NaN });
        else
            byFile.get(file).later.push(s.at - asked.at);
    }
    return { plays, cut: cut.map(cutOff), byFile, contexts: log.contexts, states: log.states, panel: log.panel,
             panelFrame: log.panelFrame, asked: log.asked.length, sources: log.sources.length };
}

const site = await serveSite(folder);
try {
    const results = [];
    for (let run = 1; run <= runs; ++run) {
        const r = analyse(await drill(site.address));
        results.push(r);
        const context = r.contexts[0];
        console.log(`run ${run}: ${r.plays.filter((p) => p.right).length} of ${r.plays.length} clicks started the right cue; `
            + `${r.plays.filter((p) => p.cues.length !== 1).length} clicks started other than one cue; `
            + `${r.cut.length} of ${r.sources} sources cut off (not by a newer cue: ${r.cut.join(", ")}); ${r.asked} cues asked`);
        console.log(`  contexts: ${r.contexts.length}; the first made at ${context?.made.toFixed(0)} ms in `
            + `${(context?.made - context?.began).toFixed(1)} ms, ${context?.state}, user gesture ${context?.gesture}; `
            + `the panel's first frame at ${r.panelFrame?.toFixed(0)} ms`);
        console.log(`  states: ${r.states.map((s) => `${s.state}@${s.at.toFixed(0)}`).join(" ")}`);
        for (const p of r.plays)
            console.log(`  question ${p.question} (${p.way}): ${p.cues.join(",")} (context ${p.state}) asked ${p.toAsked.toFixed(1)} ms, `
                + `start() ${p.delay.toFixed(1)} ms, heard ${p.heard.toFixed(1)} ms after the click`);
    }
    const plays = results.flatMap((r) => r.plays);
    const cell = (list, key) => `${range(list.map((p) => p[key]), 1)}`;
    const row = (what, list) => list.length && console.log(`| ${what} | ${list.length} | ${cell(list, "toAsked")} | ${cell(list, "delay")} | ${cell(list, "heard")} |`);
    console.log(`\n| clicks on Next, ${runs} run(s), ms from the click, median (min–max) | clicks | the cue asked | its start() | heard |\n|---|---|---|---|---|`);
    row("all", plays);
    row("the audio running (a cue just ended)", plays.filter((p) => p.way === "running"));
    row("after a rest, a real click", plays.filter((p) => p.way === "rest"));
    row("after a rest, element.click()", plays.filter((p) => p.way === "rest, script click"));
    console.log(`\nthe right cue started: ${plays.filter((p) => p.right).length} of ${plays.length}; `
        + `cut off other than by a newer cue: ${results.reduce((n, r) => n + r.cut.length, 0)}`);
    console.log(`baseLatency ${range(plays.map((p) => p.baseLatency * 1000), 1)} ms, outputLatency ${range(plays.map((p) => p.outputLatency * 1000), 1)} ms`);
    console.log(`\n| cue file | decoded after it was asked for | its decoding, ms | first play: asked to start(), ms | later plays, median (min–max) |\n|---|---|---|---|---|`);
    const files = new Set(results.flatMap((r) => [...r.byFile.keys()]));
    for (const file of files) {
        const all = results.map((r) => r.byFile.get(file)).filter(Boolean);
        const later = all.flatMap((f) => f.later);
        console.log(`| ${file} | ${all.map((f) => f.decodedAfterAsking ? "yes" : "no").join(", ")} | ${range(all.map((f) => f.decode), 1)} | `
            + `${range(all.map((f) => f.first), 1)} | ${later.length ? range(later, 1) : "–"} |`);
    }
} finally {
    await site.stop();
}
