// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the page in headless Chromium (chromium_driver.mjs): answers the tip window and
// reloads to the main panel alone; opens the instructions by their Ctrl shortcut; opens the
// addition drill, answers the four input boxes of its own settings, starts a run, waits for the
// countdown to move, types the answer and presses Enter; closes the drill, opens the learning
// record by Ctrl+R and finds the run, exports it as a download, reloads and finds the run again
// (IndexedDB); then presses the tools hub's calculator button, which the page cannot start.
// Saves a screenshot at each step.
//   node page_check.mjs ADDRESS OUTPUT_FOLDER
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "./chromium_driver.mjs";

const [address, output] = process.argv.slice(2);
const downloads = mkdtempSync(join(tmpdir(), "shuhai-downloads-"));
const page = await launch({ downloads });
const { evaluate, until, click, key, ctrlKey } = page;
async function screenshot(name) {
    await page.screenshot(join(output, name));
    console.log("saved " + join(output, name));
}

const byText = (selector, text) =>
    `[...document.querySelectorAll(${JSON.stringify(selector)})].find((e) => e.textContent.trim() === ${JSON.stringify(text)})`;
const box = (text) => byText(".shuhai-modal-layer .shuhai-caption", text);

try {
    // First start: the tip window. Its "never again" writes the preference file into local
    // storage, byte for byte, and the next start opens the main panel alone.
    await page.goto(address);
    await until("the tip window", byText(".shuhai-button", "我懂了，以后不用再提示"));
    await screenshot("tip-window.png");
    await click(byText(".shuhai-button", "我懂了，以后不用再提示"));
    await until("the main panel", byText(".shuhai-button", "数学工具集锦"));
    const stored = await evaluate(`localStorage.getItem("shuhai:Kestrel.SWC")`);
    if (stored !== '"2.71828"\r\n')
        throw new Error("the preference file holds " + JSON.stringify(stored));
    await page.goto(address);
    await until("the main panel after a reload", byText(".shuhai-button", "数学工具集锦"));
    const windowsShown = await evaluate(`[...document.querySelectorAll(".shuhai-window")]
        .filter((e) => e.style.display !== "none").map((e) => e.textContent.slice(0, 8)).length`);
    if (windowsShown !== 1)
        throw new Error(`${windowsShown} windows after a reload, not the main panel alone`);
    await screenshot("main-panel.png");

    // The menu's Ctrl shortcut wins over the browser's (Ctrl+H: history) inside the page.
    await ctrlKey("h");
    // The panel gives way to the instructions window.
    await until("the instructions window by Ctrl+H", `[...document.querySelectorAll(".shuhai-window")]
        .filter((e) => e.style.display !== "none")
        .map((e) => e.querySelector(".shuhai-caption").textContent).join() === "Instructions"`, 10);
    await screenshot("instructions.png");

    await page.goto(address + "?open=kjia");
    await until("the addition drill", byText(".shuhai-caption", "加法口算练习"));

    // 自定: four input boxes in a row, each answered with its default by Enter.
    await evaluate(`document.querySelectorAll(".shuhai-option input")[2].click()`);
    for (const title of ["自定范围", "自定题量", "自定限定时间", "自定惩罚"]) {
        await until(`the input box ${title}`, box(title));
        if (title === "自定范围") {
            await screenshot("input-box.png");
            // The browser timer fires while the handler waits for the box: the module takes
            // the call, and the tick waits its turn.
            await evaluate(`Module._shuhai_timers_due()`);
        }
        await evaluate(`document.querySelector(".shuhai-box-input").dispatchEvent(
            new KeyboardEvent("keydown", { key: "Enter", bubbles: true }))`);
        await until(`the input box ${title} to close`, `!${box(title)}`);
    }
    // 自定 calls the bird: the page fetched that cue from its own sound folder.
    await until("the bird cue to load", `performance.getEntriesByType("resource")
        .some((e) => e.name.endsWith("/sound/bird.wav") && (e.responseStatus ?? 200) === 200)`, 10);
    const count = await evaluate(`document.querySelectorAll(".shuhai-textbox")[0].value`);
    if (count !== "10")
        throw new Error(`the count box shows "${count}" after the input boxes, not 10`);

    await click(byText(".shuhai-button", "Start"));
    // The countdown box counts down from the limit by the form's timer.
    await until("the countdown to move",
        `(() => { const v = [...document.querySelectorAll(".shuhai-textbox")].map((e) => e.value);
                  return v.includes("29") || v.includes("28"); })()`, 10);
    await screenshot("drill-running.png");

    // The learner types the sum into the focused answer box and presses Enter.
    // The question's operands and sign are labels of their own: "42", "+", "11".
    const [a, b] = await evaluate(`(() => {
        const shown = [...document.querySelectorAll(".shuhai-label")]
            .filter((e) => e.style.display !== "none").map((e) => e.textContent.trim());
        const plus = shown.lastIndexOf("+");
        return [Number(shown[plus - 1]), Number(shown[plus + 1])];
    })()`);
    const question = `${a} + ${b}`;
    const remark = await evaluate(`document.activeElement.tagName + ":" + document.activeElement.getAttribute("aria-label")`);
    console.log(`question "${question.trim()}", focus on ${remark}`);
    await page.type(String(a + b));
    await key("Enter");
    // Right: the next question comes with no penalty on the count.
    await until("the second question",
        `[...document.querySelectorAll(".shuhai-textbox")].some((e) => e.value === "2")`, 10);
    const countNow = await evaluate(`document.querySelectorAll(".shuhai-textbox")[0].value`);
    if (countNow !== "10")
        throw new Error(`the right answer was judged wrong: the count is ${countNow}`);
    await screenshot("drill-answered.png");

    // The learner leaves the drill by its Ctrl+X (返回) and opens the record by the panel's
    // Ctrl+R: the run is there, one question asked and answered right, returned from.
    await ctrlKey("x");
    await until("the main panel after the drill", `!${byText(".shuhai-caption", "加法口算练习")}`, 10);
    const runRows = `[...(document.querySelector('table[aria-label="练习记录表"]')?.tBodies[0]?.rows ?? [])]
        .map((r) => [...r.cells].map((c) => c.textContent))`;
    const openRecord = async (when) => {
        await ctrlKey("r");
        await until(`the record window ${when}`, `(${runRows}).length > 0`, 10);
        const rows = await evaluate(runRows);
        console.log(`record ${when}: ` + JSON.stringify(rows));
        // 日期, 种类, 题数, 答对, 每题用时(秒), 得分, 结束
        if (rows.length !== 1 || rows[0][1] !== "加" || rows[0][3] !== "1" || rows[0][6] !== "返回")
            throw new Error(`the record ${when} shows ${JSON.stringify(rows)}, not the drill's run`);
    };
    await openRecord("after the drill");
    // Let the fonts and the chart settle before the picture.
    await evaluate(`document.fonts.ready.then(() => true)`);
    await screenshot("record-window.png");

    // 导出… hands the CSV to the browser as a download named as the window suggests.
    await click(byText(".shuhai-button", "导出…"));
    const exported = join(downloads, "学习记录.csv");
    const end = Date.now() + 10000;
    while (!existsSync(exported) && Date.now() < end)
        await new Promise((r) => setTimeout(r, 50));
    const csv = existsSync(exported) ? readFileSync(exported, "utf8") : "";
    if (!csv.includes("kjia") || !csv.includes(`,${a + b},${a + b},`))
        throw new Error("the export holds " + JSON.stringify(csv.slice(0, 400)));

    // The record lives in IndexedDB: once written back, a reload finds the run again.
    await evaluate(`shuhaiSavedFiles.written().then(() => true)`);
    await page.goto(address);
    await until("the main panel after a reload", byText(".shuhai-button", "数学工具集锦"));
    await openRecord("after a reload");

    // The calculator cannot start from a page: the hub says so in a message box.
    await page.goto(address + "?open=mathtools");
    await until("the tools hub", byText(".shuhai-button", "Windows计算器"));
    await evaluate(`${byText(".shuhai-button", "Windows计算器")}.click()`);
    await until("the hub's message", `document.querySelector(".shuhai-box-text")?.textContent.includes("Windows计算器")`);
    console.log("message: " + await evaluate(`document.querySelector(".shuhai-box-text").textContent`));
    await screenshot("calculator-message.png");
    await key("Enter");
    await until("the message box to close", `!document.querySelector(".shuhai-modal-layer")`);
    console.log("page check passed");
} catch (error) {
    console.error("page check failed: " + error.message);
    process.exitCode = 1;
    try { await screenshot("failure.png"); } catch (e) { /* the browser is gone */ }
} finally {
    await page.close();
    rmSync(downloads, { recursive: true, force: true });
}
