// SPDX-License-Identifier: GPL-3.0-or-later
// The page from end to end in one browser, as a learner uses it, with real clicks and keys:
// the tip window's "never again" and a reload to the main panel alone; Ctrl+H; a whole
// addition drill by keyboard alone (Tab to 加, 自定 and Start; its own settings in the four
// input boxes; every question read from the answer box's accessible description and answered,
// one of them wrongly, to the end); the learning record after the drill and again after a
// reload (IndexedDB), and its export as a download; a second page of the program, which keeps
// no files; the equation solver solving 2X + 4 = 0; the guessing game won by bisection; the
// math table's drawn page; a companion tool; the calculator the page cannot start. The names
// and descriptions are checked in the browser's own accessibility tree. A screenshot is saved
// at each step.
//   node page_e2e.mjs chromium|firefox ADDRESS OUTPUT_FOLDER
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [browserName, address, output] = process.argv.slice(2);
if (!["chromium", "firefox"].includes(browserName) || !address || !output) {
    console.error("usage: node page_e2e.mjs chromium|firefox ADDRESS OUTPUT_FOLDER");
    process.exit(2);
}
const { launch } = await import(`./${browserName}_driver.mjs`);
mkdirSync(output, { recursive: true });
const downloads = mkdtempSync(join(tmpdir(), "shuhai-downloads-"));
const page = await launch({ downloads });
const { evaluate, until, click, key, ctrlKey, type } = page;
const started = Date.now();

function log(text) {
    console.log(`[${browserName} ${((Date.now() - started) / 1000).toFixed(1)}s] ${text}`);
}

function expect(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
}

async function screenshot(name) {
    await evaluate(`document.fonts.ready.then(() => true)`);
    await page.screenshot(join(output, name + ".png"));
}

// Expressions for the page's elements.
const byText = (selector, text) =>
    `[...document.querySelectorAll(${JSON.stringify(selector)})].find((e) => e.offsetParent && e.textContent.trim() === ${JSON.stringify(text)})`;
const button = (text) => byText(".shuhai-button", text);
// A box or option by its accessible name (a label may carry the same words as its own name).
const named = (name) =>
    `[...document.querySelectorAll(':is(input, textarea)[aria-label=${JSON.stringify(name)}]')].find((e) => e.offsetParent)`;
const value = (name) => `(${named(name)})?.value`;
const shownCaptions = `[...document.querySelectorAll(".shuhai-window:not(.shuhai-box)")]
    .filter((e) => e.style.display !== "none").map((e) => e.querySelector(".shuhai-caption").textContent)`;
const windowShown = (caption) => `(${shownCaptions}).includes(${JSON.stringify(caption)})`;
const boxShown = (title) => byText(".shuhai-modal-layer .shuhai-caption", title);

// The element's role, name and description in the browser's own tree, against the wanted ones.
async function accessibleIs(element, wanted) {
    const found = await page.accessible(element);
    for (const [field, expected] of Object.entries(wanted))
        expect(`the accessible ${field} of ${element.slice(0, 80)}`, found[field], expected);
    return found;
}

// Replaces a text box's text as a learner does: a click into it, its text selected, typed over.
async function typeInto(name, text) {
    await click(named(name));
    await evaluate(`(${named(name)}).select()`);
    await type(text);
}

// Moves the focus by Tab, as a learner without a mouse does, until it is on the element; the
// tab order must reach it within a window's worth of stops.
async function tabTo(element, what) {
    for (let stops = 0; stops < 40; ++stops) {
        if (await evaluate(`document.activeElement === (${element})`))
            return;
        await key("Tab");
    }
    throw new Error(`Tab never reached ${what}`);
}

// From a fresh start of the page, through the main panel's button to the tools hub.
async function openTheHub() {
    await page.goto(address);
    await until("the main panel", button("数学工具集锦"));
    await click(button("数学工具集锦"));
    await until("the tools hub", windowShown("数学工具集锦"));
}

async function openTheHubTool(caption, windowCaption) {
    await openTheHub();
    await click(button(caption));
    await until(`the window ${windowCaption}`, windowShown(windowCaption));
}

async function tipAndReload() {
    await page.goto(address);
    await until("the tip window", button("我懂了，以后不用再提示"));
    await screenshot("tip-window");
    await click(button("我懂了，以后不用再提示"));
    await until("the main panel", button("数学工具集锦"));
    expect("the preference file", await evaluate(`localStorage.getItem("shuhai:Kestrel.SWC")`), '"2.71828"\r\n');
    await page.goto(address);
    await until("the main panel after a reload", button("数学工具集锦"));
    expect("the windows after a reload", await evaluate(shownCaptions), ["数海飞鹰 增强版"]);
    await screenshot("main-panel");
    // The menu's Ctrl shortcut wins over the browser's (Ctrl+H: history) inside the page.
    await ctrlKey("h");
    await until("the instructions window by Ctrl+H", `(${shownCaptions}).join() === "Instructions"`, 10);
    await screenshot("instructions");
    log("tip window, reload, Ctrl+H");
}

// The drill's own settings: range 50, three questions of 60 seconds, one more for a wrong one.
async function customSettings() {
    await page.goto(address);
    await until("the main panel", button("加"));
    await tabTo(button("加"), "加");
    await key("Enter");
    await until("the addition drill", windowShown("加法口算练习"));
    await tabTo(named("自定"), "自定");
    await key("Space");
    for (const [title, typed] of [["自定范围", "50"], ["自定题量", "3"], ["自定限定时间", "60"], ["自定惩罚", "1"]]) {
        // The box's default is selected in its field, so that typing replaces it.
        await until(`the input box ${title}`, `${boxShown(title)} && document.activeElement?.className === "shuhai-box-input"
            && document.activeElement.selectionStart === 0
            && document.activeElement.selectionEnd === document.activeElement.value.length`);
        if (title === "自定范围") {
            await screenshot("input-box");
            // The browser timer fires while the handler waits for the box: the module takes
            // the call, and the tick waits its turn.
            await evaluate(`Module._shuhai_timers_due()`);
        }
        await type(typed);
        await key("Enter");
        await until(`the input box ${title} to close`, `!${boxShown(title)}`);
    }
    // 自定 calls the bird: the page fetched that cue from its own sound folder.
    await until("the bird cue to load", `performance.getEntriesByType("resource")
        .some((e) => e.name.endsWith("/sound/bird.wav") && (e.responseStatus ?? 200) === 200)`, 10);
    expect("the count after the input boxes", await evaluate(value("题数")), "3");
    expect("the limit after the input boxes", await evaluate(value("每题限时")), "60");
}

// Every question is read from the answer box's description, in the page and in the browser's
// tree alike; the first is answered wrongly, which adds one question; the drill ends by itself.
async function wholeDrill() {
    await customSettings();
    await tabTo(button("Start"), "Start");
    await key("Enter");
    const answer = named("答案");
    let wrongOnce = false;
    let right = 0;
    for (let asked = 1; ; ++asked) {
        await until(`question ${asked}`, `!(${windowShown("加法口算练习")}) ||
            ((${value("题号")}) === "${asked}" && (${answer}).getAttribute("aria-description")
             && document.activeElement === (${answer}))`, 20);
        if (!(await evaluate(windowShown("加法口算练习"))))
            break;
        const question = await evaluate(`(${answer}).getAttribute("aria-description")`);
        await accessibleIs(answer, { role: "textbox", name: "答案", description: question });
        if (asked === 1) {
            for (const name of ["题数", "每题限时", "题号", "剩余秒数", "提示"])
                await accessibleIs(named(name), { name });
            // The score box stays hidden in this drill, as on the desktop: out of the tree.
            expect("the hidden score box", await evaluate(`!!document.querySelector('input[aria-label="得分"]')`), true);
            await screenshot("drill-running");
        }
        const [, a, b] = question.match(/^(\d+) \+ (\d+) =$/) ?? [];
        if (a === undefined)
            throw new Error(`the question "${question}" is no sum`);
        const sum = Number(a) + Number(b);
        if (!wrongOnce) {
            wrongOnce = true;
            await type(String(sum + 1));
            await key("Enter");
            await until("the verdict on the wrong answer", `(${value("提示")}) === "Hmmm……这不难嘛……"`, 10);
            expect("the count after a wrong answer", await evaluate(value("题数")), "4");
            expect("the right answer shown", await evaluate(`(${answer}).value`), String(sum));
            await screenshot("drill-wrong");
        } else {
            await type(String(sum));
            await key("Enter");
            ++right;
        }
        log(`question ${asked}: ${question} ${asked === 1 ? "answered wrongly" : sum}`);
    }
    await until("the main panel after the drill", button("数学工具集锦"), 10);
    expect("right answers", right, 3);
    log("the drill ended");
}

const runRows = `[...(document.querySelector('table[aria-label="练习记录表"]')?.tBodies[0]?.rows ?? [])]
    .map((r) => [...r.cells].map((c) => c.textContent))`;

async function recordShowsTheRun(when) {
    await until("the main panel", button("数学工具集锦"));
    await ctrlKey("r");
    await until(`the record window ${when}`, `(${runRows}).length > 0`, 10);
    const rows = await evaluate(runRows);
    log(`record ${when}: ${JSON.stringify(rows)}`);
    // 日期, 种类, 题数, 答对, 每题用时(秒), 得分, 结束
    if (rows.length !== 1 || rows[0][1] !== "加" || rows[0][3] !== "3" || rows[0][6] !== "完成")
        throw new Error(`the record ${when} shows ${JSON.stringify(rows)}, not the drill's run`);
}

async function recordAndExport() {
    await recordShowsTheRun("after the drill");
    await screenshot("record-window");
    // 导出… hands the CSV to the browser as a download named as the window suggests.
    await click(button("导出…"));
    const exported = join(downloads, "学习记录.csv");
    const end = Date.now() + 20000;
    const complete = () => existsSync(exported) && readdirSync(downloads).every((f) => !f.endsWith(".part"))
        && readFileSync(exported, "utf8").includes("kjia");
    while (!complete() && Date.now() < end)
        await new Promise((r) => setTimeout(r, 50));
    if (!complete())
        throw new Error(`the export did not arrive: ${JSON.stringify(readdirSync(downloads))}`);
    // The record lives in IndexedDB: once written back, a reload finds the run again.
    await evaluate(`shuhaiSavedFiles.written().then(() => true)`);
    await page.goto(address);
    await recordShowsTheRun("after a reload");
    log("the record and its export");
}

async function equationSolver() {
    await openTheHubTool("解方程器", "解方程器");
    for (const name of ["一次方程a", "一次方程b", "一次方程X"])
        await accessibleIs(named(name), { role: "textbox", name });
    await typeInto("一次方程a", "2");
    await typeInto("一次方程b", "4");
    await click(`[...document.querySelectorAll(".shuhai-button")].find((e) => e.getAttribute("aria-description") === "解一元一次方程")`);
    // As the desktop program shows it: the root with its point.
    await until("the root of 2X + 4 = 0", `(${value("一次方程X")}) === "-2."`, 10);
    await screenshot("equation-solver");
    log("2X + 4 = 0 solved: X = -2.");
}

async function guessingGame() {
    await openTheHubTool("猜数游戏", "猜数游戏V2.1");
    await typeInto("范围下限", "1");
    await typeInto("范围上限", "1000");
    await click(named("初试手感"));
    await click(button("Start"));
    await until("the game to start", `(${value("区间上限")}) === "1000" && !(${named("猜数")}).disabled`, 10);
    // The secret lies between the interval's ends, which are shown; an end that was guessed is
    // not the secret.
    let [low, high] = [1, 1000];
    for (let guesses = 1; ; ++guesses) {
        if (guesses > 12)
            throw new Error("no win after 12 guesses by bisection");
        const count = await evaluate(value("猜数次数"));
        const guess = Math.floor((low + high) / 2);
        await typeInto("猜数", String(guess));
        await key("Enter");
        await until(`the answer to guess ${guess}`, `${byText(".shuhai-box-text", "恭喜！猜中了！")} ||
            (${value("猜数次数")}) !== ${JSON.stringify(count)}`, 10);
        if (await evaluate(byText(".shuhai-box-text", "恭喜！猜中了！"))) {
            log(`won with ${guess} at guess ${guesses}`);
            break;
        }
        const ends = await evaluate(`[${value("区间下限")}, ${value("区间上限")}]`);
        if (ends[0] === String(guess))
            low = guess + 1;
        else if (ends[1] === String(guess))
            high = guess - 1;
        else
            throw new Error(`the interval ${ends} after the guess ${guess}`);
    }
    await screenshot("guess-won");
    await key("Enter");
    await until("the message to close", `!document.querySelector(".shuhai-modal-layer")`);
    expect("the guess box", await evaluate(value("猜数")), "胜出!");
}

async function mathTable() {
    await openTheHubTool("电子数学用表", "电子数学用表");
    const drawn = `document.querySelector('[role="img"][aria-label="数学用表"]')`;
    await until("the drawn page", `(${drawn})?.getAttribute("aria-description")`, 20);
    const { description } = await accessibleIs(drawn, { name: "数学用表" });
    if (!description)
        throw new Error("the drawn page has no description in the accessibility tree");
    await screenshot("math-table");
    log(`math table: ${JSON.stringify(description.slice(0, 60))}…`);
}

// A companion tool "program" starts as a window of the page: the hub says so first, as on the
// desktop, and the tool answers n = 5, k = 2 by Enter in its boxes.
async function companionTool() {
    await openTheHub();
    await click(button("排列组合数计算器"));
    await until("the hub's word that the tool started", byText(".shuhai-box-text", "程序已启动在下方任务栏。"));
    await key("Enter");
    await until("the tool's window", `!document.querySelector(".shuhai-modal-layer") && ${windowShown("排列组合数计算器")}`);
    // "In the task bar below": the page's task bar has the tool's button.
    await until("the tool in the task bar", byText(".shuhai-task", "排列组合数计算器"), 10);
    await accessibleIs(named("n"), { role: "textbox", name: "n" });
    await typeInto("n", "5");
    await typeInto("k", "2");
    await key("Enter");
    await until("the tool's results", `(${value("排列数")}) === "20" && (${value("组合数")}) === "10" && (${value("阶乘")}) === "120"`, 10);
    await screenshot("companion-tool");
    log("排列组合数计算器: A(5,2) = 20, C(5,2) = 10");
}

// A second page of the program (here a frame of the first) finds the saved files kept by the
// first and keeps none of its own, so that neither wipes out the other's record.
async function secondPage() {
    await page.goto(address);
    await until("the main panel", button("数学工具集锦"));
    expect("the first page's folder", await evaluate(`shuhaiSavedFiles.folder()`), "/persist");
    await evaluate(`(() => { const frame = document.createElement("iframe");
        frame.id = "second-page"; frame.src = location.href; document.body.append(frame); return true; })()`);
    const second = `document.getElementById("second-page").contentWindow`;
    await until("the second page's main panel", `${second}.document.querySelector(".shuhai-button")`, 30);
    expect("the second page's folder", await evaluate(`${second}.shuhaiSavedFiles.folder()`), "/kept-by-another-page");
    log("a second page keeps no files of its own");
}

async function calculator() {
    await openTheHub();
    await click(button("Windows计算器"));
    await until("the hub's message", `document.querySelector(".shuhai-box-text")?.textContent ===
        "无法启动“Windows计算器”：在网页中不能启动电脑上的程序。"`);
    log("message: " + await evaluate(`document.querySelector(".shuhai-box-text").textContent`));
    await screenshot("calculator-message");
    await key("Enter");
    await until("the message box to close", `!document.querySelector(".shuhai-modal-layer")`);
}

// SHUHAI_E2E_STEPS=tipAndReload,mathTable runs only the steps named (the first start's
// tipAndReload comes before any other).
const steps = [tipAndReload, wholeDrill, recordAndExport, secondPage, equationSolver, guessingGame,
    mathTable, companionTool, calculator];
const only = process.env.SHUHAI_E2E_STEPS?.split(",");
try {
    for (const step of steps)
        if (!only || only.includes(step.name))
            await step();
    log("page end-to-end check passed");
} catch (error) {
    console.error(`[${browserName}] page end-to-end check failed: ${error.message}`);
    process.exitCode = 1;
    try { await screenshot("failure"); } catch (e) { /* the browser is gone */ }
} finally {
    await page.close();
    rmSync(downloads, { recursive: true, force: true });
}
