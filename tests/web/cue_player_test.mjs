// SPDX-License-Identifier: GPL-3.0-or-later
// The page's cue player (desktop.js) under node, on a fake of Web Audio and the browser's
// timers: when the audio context is made, which cue is heard, and that the context rests while
// silent and is awake again for the next cue.
//   node --test tests/web/cue_player_test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { mock, test } from "node:test";
import { runInThisContext } from "node:vm";

// What the fake audio did, in order: "made running", "start right", "stop 2", "suspend", "resume".
const did = [];
let autoplay = true;
let frames = [];

class FakeSource {
    constructor(context) {
        this.context = context;
        this.ended = [];
    }
    connect() {}
    addEventListener(type, listener) { this.ended.push(listener); }
    start() { did.push(`start ${this.buffer.name}`); this.context.playing = this; }
    stop() { did.push(`stop ${this.buffer.name}`); }
    end() { this.ended.forEach((listener) => listener()); }
}

class FakeContext {
    constructor() {
        this.state = autoplay ? "running" : "suspended";
        this.destination = {};
        this.listeners = [];
        did.push(`made ${this.state}`);
        fakeAudio.context = this;
    }
    addEventListener(type, listener) { this.listeners.push(listener); }
    to(state) {
        this.state = state;
        this.listeners.forEach((listener) => listener());
    }
    resume() { did.push("resume"); this.to("running"); return Promise.resolve(); }
    suspend() { did.push("suspend"); this.to("suspended"); return Promise.resolve(); }
    decodeAudioData(data) { return Promise.resolve({ name: data.replace(/^sound\/|\.wav$/g, "") }); }
    createBufferSource() { return new FakeSource(this); }
}
const fakeAudio = { context: null };

const listeners = {};
globalThis.window = globalThis;
globalThis.addEventListener = (type, listener) => (listeners[type] ??= []).push(listener);
globalThis.AudioContext = FakeContext;
globalThis.fetch = async (path) => ({ ok: !path.includes("missing"), arrayBuffer: async () => path });
globalThis.requestAnimationFrame = (callback) => frames.push(callback);
const element = () => ({ append() {}, addEventListener() {}, setAttribute() {}, style: {}, classList: { add() {} } });
globalThis.document = { createElement: element, getElementById: element, addEventListener() {}, body: element() };
const settled = () => new Promise((resolve) => setImmediate(resolve));
const gesture = (type = "pointerdown") => listeners[type].forEach((listener) => listener({ isTrusted: true }));
// The frame that shows the first window, and the second after it.
async function frame() {
    const due = frames;
    frames = [];
    due.forEach((callback) => callback());
    mock.timers.tick(999);
    assert.equal(fakeAudio.context, null, "no context within the second after the frame");
    mock.timers.tick(1);
    await settled();
}

// Every test starts a fresh page: the script once more, its state new.
function freshPage() {
    did.length = 0;
    frames = [];
    fakeAudio.context = null;
    for (const type of Object.keys(listeners))
        delete listeners[type];
    runInThisContext(readFileSync(new URL("../../ui/web/desktop.js", import.meta.url), "utf8"));
    return globalThis.shuhaiPage.cue;
}

test.beforeEach(() => mock.timers.enable({ apis: ["setTimeout"] }));
test.afterEach(() => mock.timers.reset());

test("the context is made a second after the first window's frame, and the cue asked before it plays then", async () => {
    autoplay = true;
    const cue = freshPage();
    cue("sound/1.wav");
    cue("sound/2.wav");
    assert.deepEqual(did, [], "nothing before the frame");
    await frame();
    assert.deepEqual(did, ["made running", "start 2"], "the latest cue asked, once");
    // The browser let it run without a gesture: it may run again after a rest.
    fakeAudio.context.playing.end();
    mock.timers.tick(3000);
    cue("sound/1.wav");
    assert.deepEqual(did.slice(2), ["suspend", "resume", "start 1"]);
});

test("a cue held back by the browser until the first gesture is let go at that gesture", async () => {
    autoplay = false;
    const cue = freshPage();
    cue("sound/2.wav");
    await frame();
    assert.deepEqual(did, ["made suspended", "start 2"]);
    gesture();
    assert.deepEqual(did.slice(2), ["stop 2", "resume"]);
    // The click's own cue then plays at once, within its handler.
    cue("sound/right.wav");
    assert.deepEqual(did.slice(4), ["start right"]);
});

test("the context rests a while after the last cue has ended, never during one, and wakes for the next", async () => {
    autoplay = true;
    const cue = freshPage();
    gesture("keydown");
    await settled();
    cue("sound/3.wav");
    assert.deepEqual(did, ["made running", "start 3"], "decoded ahead, started within the handler");
    const three = fakeAudio.context.playing;
    gesture();
    mock.timers.tick(10000);
    assert.equal(fakeAudio.context.state, "running", "a cue playing, and a gesture meanwhile");
    three.end();
    mock.timers.tick(2900);
    assert.equal(fakeAudio.context.state, "running", "not yet");
    mock.timers.tick(100);
    assert.equal(fakeAudio.context.state, "suspended", "three seconds after the cue ended");
    // A cue asked by a timer (no gesture before it) wakes the context itself.
    cue("sound/hurry.wav");
    assert.deepEqual(did.slice(2), ["suspend", "resume", "start hurry"]);
    fakeAudio.context.playing.end();
    mock.timers.tick(3000);
    // The learner's pointer going down wakes it before the click asks for its cue; a missing
    // cue is silent and the context rests again.
    gesture();
    cue("sound/missing.wav");
    await settled();
    mock.timers.tick(3000);
    assert.deepEqual(did.slice(5), ["suspend", "resume", "suspend"]);
});
