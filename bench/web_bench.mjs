// SPDX-License-Identifier: GPL-3.0-or-later
// What the web page's benchmarks (web_load.mjs, web_cues.mjs) share: the median and range of
// their figures, and a drill's own settings through 自定's input boxes.

export const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

export const range = (values, digits = 0) =>
    `${median(values).toFixed(digits)} (${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)})`;

// 自定 clicked in the open drill, then its four input boxes answered in turn: a box named in
// TYPED gets that text, the others keep their defaults.
export async function customSettings(page, typed) {
    await page.click(`document.querySelectorAll(".shuhai-option input")[2]`);
    for (const title of ["自定范围", "自定题量", "自定限定时间", "自定惩罚"]) {
        const box = `[...document.querySelectorAll(".shuhai-modal-layer .shuhai-caption")]
            .some((e) => e.textContent.trim() === "${title}")`;
        await page.until(`the input box ${title}`, box);
        await page.evaluate(`(() => { const field = document.querySelector(".shuhai-box-input");
            ${title in typed ? `field.value = ${JSON.stringify(typed[title])};` : ""}
            field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })); })()`);
        await page.until(`the input box ${title} to close`, `!(${box})`);
    }
}
