// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script (desktop.js) under node on a small fake of the DOM: what its live regions
// say as the states of live boxes come in from the module.
//   node --test tests/web/desktop_script_test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { runInThisContext } from "node:vm";

// Every text a live region is given, in order, as [politeness, text].
const heard = [];

// Just enough of an element for the windows and text boxes the script builds.
class FakeElement {
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        this.children = [];
        this.parentNode = null;
        this.attributes = new Map();
        this.style = {};
        this.ownText = "";
        const names = new Set();
        this.classList = {
            add: (...n) => n.forEach((x) => names.add(x)),
            toggle: (n, on = !names.has(n)) => (on ? names.add(n) : names.delete(n), on),
            contains: (n) => names.has(n),
        };
    }
    set className(text) { text.split(" ").forEach((n) => this.classList.add(n)); }
    get textContent() { return this.ownText + this.children.map((c) => c.textContent).join(""); }
    set textContent(text) { this.ownText = String(text); this.children = []; }
    append(...nodes) {
        for (const node of nodes) {
            const child = typeof node === "string" ? Object.assign(new FakeElement("#text"), { ownText: node }) : node;
            child.parentNode = this;
            this.children.push(child);
        }
    }
    replaceChildren(...nodes) {
        this.children = [];
        this.append(...nodes);
        if (this.attributes.has("aria-live"))
            heard.push([this.attributes.get("aria-live"), this.textContent]);
    }
    remove() {
        if (this.parentNode)
            this.parentNode.children = this.parentNode.children.filter((c) => c !== this);
    }
    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
    removeAttribute(name) { this.attributes.delete(name); }
    addEventListener() {}
    focus() { globalThis.document.activeElement = this; }
    get offsetWidth() { return 0; }
    get offsetHeight() { return 0; }
    get offsetLeft() { return parseFloat(this.style.left) || 0; }
    get offsetTop() { return parseFloat(this.style.top) || 0; }
    get clientWidth() { return 800; }
    get clientHeight() { return 600; }
    getBoundingClientRect() { return { left: 0, top: 0, right: 0, bottom: 0, width: 0, height: 0 }; }
    getContext() {
        return new Proxy({}, {
            get: (_, name) => name === "measureText" ? () => ({ width: 1 })
                : name === "createLinearGradient" ? () => ({ addColorStop() {} }) : () => {},
            set: () => true,
        });
    }
}

const desk = new FakeElement("div");
globalThis.window = globalThis;
globalThis.devicePixelRatio = 1;
globalThis.addEventListener = () => {};
globalThis.document = {
    activeElement: null,
    body: new FakeElement("body"),
    createElement: (tag) => new FakeElement(tag),
    createElementNS: (_, tag) => new FakeElement(tag),
    getElementById: (id) => (id === "shuhai-desktop" ? desk : new FakeElement("div")),
    addEventListener() {},
};
runInThisContext(readFileSync(new URL("../../ui/web/desktop.js", import.meta.url), "utf8"));
const page = globalThis.shuhaiPage;

function windowState(visible) {
    return { name: "kjia", caption: "加法口算练习", width: 600, height: 400, back: "#ece9d8",
             backBottom: "#ece9d8", visible, state: "normal", closeBox: true, minimiseBox: true,
             maximiseBox: false, movable: true, centred: true, defaultButton: -1, tabOrder: [],
             drawing: [], drawingFont: { pt: 12, bold: true, family: "", fallback: "" },
             drawingFamily: "", drawingName: "", drawingText: "" };
}

function boxState(text, live, announce, fore = "#ffffff") {
    return { kind: "textbox", name: "Text1", geometry: [0, 0, 50, 20], text, visible: true,
             enabled: true, locked: true, tabStop: false, fore, back: "#000000",
             font: { pt: 10, bold: false, family: "", fallback: "" }, align: "center",
             multiLine: false, numeric: false, maxLength: 0, toolTip: "", busy: false,
             lineWidth: 1, menu: "", shortcut: "", accessibleName: "剩余秒数", description: "",
             checked: false, live, announce };
}

test("a live box is heard when its text changes to one it announces, and only then", () => {
    const cases = [
        {
            what: "a countdown: the last seconds, not a colour change that keeps the text",
            live: "polite",
            states: [["30", false], ["29", false], ["6", false], ["5", true], ["5", true, "#ff0000"],
                     ["4", true], ["30", false]],
            heard: [["polite", "5"], ["polite", "4"]],
        },
        {
            what: "a remark: every new text at once, the same verdict again after another text",
            live: "assertive",
            states: [["请看题", true], ["正确！", true], ["正确！", true, "#ffff00"], ["请看题", true],
                     ["正确！", true], ["", false]],
            heard: [["assertive", "正确！"], ["assertive", "请看题"], ["assertive", "正确！"]],
        },
        {
            what: "the spaces and line breaks that lay a remark out are not read",
            live: "assertive",
            states: [["", false], ["    感谢使用！\r\n  祝你好运！\r\n", true]],
            heard: [["assertive", "感谢使用！ 祝你好运！"]],
        },
        {
            what: "a box that is not live says nothing",
            live: "off",
            states: [["3", false], ["2", false]],
            heard: [],
        },
    ];
    let id = 100;
    for (const c of cases) {
        heard.length = 0;
        page.window(++id, windowState(true));
        for (const [text, announce, fore] of c.states)
            page.control(id, 0, boxState(text, c.live, announce, fore));
        assert.deepEqual(heard, c.heard, c.what);
    }
});

test("a hidden window's live boxes say nothing until it is shown", () => {
    heard.length = 0;
    page.window(1, windowState(false));
    page.control(1, 0, boxState("6", "polite", false));
    page.control(1, 0, boxState("5", "polite", true));
    assert.deepEqual(heard, []);
    page.window(1, windowState(true));
    page.control(1, 0, boxState("4", "polite", true));
    assert.deepEqual(heard, [["polite", "4"]]);
});
