// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of every window of the page in one browser at pixel ratios 1 and 2: NAME-1x.png and
// NAME-2x.png, the window alone, for each window the program registers (ui/window_names.h)
// and each companion tool (companion/catalogue.txt) the page has. Each window is opened by the
// page's "?open=NAME" aid after the tip window has been answered once; the tip window itself is
// taken at the first start. A name the page does not open is listed, not pictured.
//   node window_shots.mjs chromium|firefox ADDRESS OUTPUT_FOLDER
import { mkdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [browserName, address, output] = process.argv.slice(2);
if (!["chromium", "firefox"].includes(browserName) || !address || !output) {
    console.error("usage: node window_shots.mjs chromium|firefox ADDRESS OUTPUT_FOLDER");
    process.exit(2);
}
const { launch } = await import(`./${browserName}_driver.mjs`);
const source = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
mkdirSync(output, { recursive: true });

// The program's window names in the order of windows::all, then the companion programs.
const programNames = [...readFileSync(join(source, "ui/window_names.h"), "utf8")
    .matchAll(/inline constexpr const char\* \w+ = "([^"]+)";/g)].map((m) => m[1]);
const companionNames = readFileSync(join(source, "companion/catalogue.txt"), "utf8").split("\n")
    .filter((line) => line.trim() && !line.startsWith("#")).map((line) => line.split("|")[0].trim());

const shown = `[...document.querySelectorAll(".shuhai-window:not(.shuhai-box)")].filter((e) => e.style.display !== "none")`;
const topmost = `(${shown}).sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0]`;
const tipButton = `[...document.querySelectorAll(".shuhai-button")].find((e) => e.textContent.trim() === "我懂了，以后不用再提示")`;
// Windows that draw after they open: the math table's page comes by its timer.
const drawn = {
    mathtable: `document.querySelector('[role="img"][aria-label="数学用表"]')?.getAttribute("aria-description")`,
    record: `document.querySelector('table[aria-label="练习记录表"]')`,
};

const missing = [];
for (const scale of [1, 2]) {
    const page = await launch({ scale });
    const shot = async (name, element) => {
        await page.evaluate(`document.fonts.ready.then(() => true)`);
        const file = join(output, `${name}-${scale}x.png`);
        await page.screenshot(file, element);
        console.log(`[${browserName}] ${file}`);
    };
    try {
        await page.goto(address);
        await page.until("the tip window", tipButton);
        await shot("kaishi", topmost);
        await page.click(tipButton);
        for (const name of [...programNames, ...companionNames]) {
            if (name === "kaishi")
                continue;
            await page.goto(name === "Main" ? address : `${address}?open=${name}`);
            await page.until("the main panel", `(${shown}).length > 0`);
            // The named window opens after the main panel, and on top of it.
            const notMain = `(${topmost}).querySelector(".shuhai-caption").textContent !== "数海飞鹰 增强版"`;
            if (name !== "Main") {
                try {
                    await page.until(`the window ${name}`, notMain, 5);
                } catch (e) {
                    if (scale === 1)
                        missing.push(name);
                    continue;
                }
            }
            if (drawn[name])
                await page.until(`${name} to draw`, drawn[name], 30);
            await shot(name, topmost);
        }
    } finally {
        await page.close();
    }
}
if (missing.length)
    console.log(`[${browserName}] not in the page: ${missing.join(" ")}`);
