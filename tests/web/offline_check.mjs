// SPDX-License-Identifier: GPL-3.0-or-later
// The page installable and offline, in headless Chromium: serves the site itself, loads the page
// until its service worker is active and controls it, asks Chromium whether the manifest is
// sound and the page installable, finds the build's one cache holding every file, then
// stops the server and reloads: the main panel comes up, and a window named in the address opens
// too. Then a new build (the page changed, its worker written anew by the build's own script) is
// served on the same address: while the old page is open a reload still shows the old page from
// the old cache; once no page of it is left, the next load is the new build's, and the old
// cache is gone.
//   node offline_check.mjs SITE_FOLDER
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./chromium_driver.mjs";
import { serveSite } from "./static_site.mjs";

const [folder] = process.argv.slice(2);
const source = fileURLToPath(new URL("../..", import.meta.url));

const workerOf = (site) => {
    const text = readFileSync(join(site, "service-worker.js"), "utf8");
    return { version: /const version = "(\w+)"/.exec(text)[1],
             files: Object.keys(JSON.parse(/const files = (\{[^}]*\})/.exec(text)[1])) };
};

const mainPanel = `[...document.querySelectorAll(".shuhai-button")]
    .some((e) => e.textContent.trim() === "数学工具集锦")`;
const cacheNames = `caches.keys()`;

let site = await serveSite(folder);
const page = await launch();
const newBuild = mkdtempSync(join(tmpdir(), "shuhai-new-build-"));
try {
    // Waits, with a generous limit, until the page's asynchronous expression gives true.
    const until = async (what, expression, seconds = 30) => {
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end) {
            if (await page.evaluate(`(async () => !!(await (${expression})))()`))
                return;
            await new Promise((r) => setTimeout(r, 50));
        }
        throw new Error("timed out waiting for " + what);
    };
    const expect = (what, got, wanted) => {
        if (JSON.stringify(got) !== JSON.stringify(wanted))
            throw new Error(`${what}: ${JSON.stringify(got)}, not ${JSON.stringify(wanted)}`);
    };

    // The first visit: the tip window, answered for good, then the worker installs.
    const built = workerOf(folder);
    await page.goto(site.address);
    const never = `[...document.querySelectorAll(".shuhai-button")].find((e) => e.textContent.trim() === "我懂了，以后不用再提示")`;
    await until("the tip window", never);
    await page.click(never);
    await until("the main panel", mainPanel);
    await until("an active service worker", `navigator.serviceWorker.getRegistration().then((r) => r?.active?.state === "activated")`);
    await page.goto(site.address);
    await until("the page controlled by the worker", `navigator.serviceWorker.controller`);
    // Chromium's own verdict: the manifest reads without a fault, and the page can be installed.
    const manifest = await page.send("Page.getAppManifest");
    expect("the manifest's faults", manifest.errors, []);
    expect("what keeps the page from being installed",
        (await page.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    expect("the caches", await page.evaluate(cacheNames), ["shuhai-" + built.version]);
    const cached = await page.evaluate(`caches.open("shuhai-${built.version}").then((c) => c.keys())
        .then((requests) => requests.map((r) => new URL(r.url).pathname.slice(1) || "./").sort())`);
    const siteFiles = readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter((e) => e.isFile()).map((e) => relative(folder, join(e.parentPath ?? e.path, e.name)))
        .filter((name) => name !== "service-worker.js");
    expect("the cached files", cached, [...siteFiles, "./"].sort());

    // Offline: nothing answers on the address any more.
    const port = new URL(site.address).port;
    await site.stop();
    await page.goto(site.address);
    await until("the main panel offline", mainPanel);
    await page.goto(site.address + "?open=kjia");
    await until("the addition drill offline", `[...document.querySelectorAll(".shuhai-caption")]
        .some((e) => e.textContent.trim() === "加法口算练习")`);
    await until("a cue offline", `fetch("sound/right.wav").then((r) => r.ok && r.arrayBuffer())
        .then((b) => b && new AudioContext().decodeAudioData(b)).then((a) => a?.duration > 0)`);
    console.log(`offline: the page and the drill came from cache shuhai-${built.version}`);

    // A new build on the same address: its worker installs beside the old one and waits.
    cpSync(folder, newBuild, { recursive: true });
    const index = join(newBuild, "index.html");
    writeFileSync(index, readFileSync(index, "utf8").replace("</head>", '<meta name="shuhai-build" content="next">\n</head>'));
    execFileSync("cmake", [`-DSITE=${newBuild}`, `-DTEMPLATE=${join(source, "web/service-worker.js.in")}`,
        "-P", join(source, "cmake/web_site_version.cmake")]);
    const next = workerOf(newBuild);
    if (next.version === built.version)
        throw new Error("a changed page kept the version " + built.version);
    site = await serveSite(newBuild, Number(port));
    const nextPage = `!!document.querySelector('meta[name="shuhai-build"]')`;
    await page.goto(site.address);
    await until("the new worker to wait", `navigator.serviceWorker.getRegistration().then((r) => r?.waiting)`);
    await page.goto(site.address);
    await until("the main panel of the old build", mainPanel);
    expect("the page while the new worker waits is the new build's", await page.evaluate(nextPage), false);

    // The old page left (a closed tab), the waiting worker takes over a moment later and
    // deletes the old cache: the next load is the new build's; until then, the old one's.
    for (let pause = 250, end = Date.now() + 60000; ; pause *= 2) {
        await page.goto("about:blank");
        await new Promise((r) => setTimeout(r, pause));
        await page.goto(site.address);
        if (await page.evaluate(nextPage))
            break;
        if (Date.now() > end)
            throw new Error("the new build never took over");
    }
    await until("the main panel of the new build", mainPanel);
    await until("the old cache to go", `caches.keys().then((k) => k.join() === "shuhai-${next.version}")`);
    console.log(`new build: cache shuhai-${next.version} in place of shuhai-${built.version}`);
    console.log("offline check passed");
} catch (error) {
    console.error("offline check failed: " + error.message);
    process.exitCode = 1;
} finally {
    await page.close();
    await site.stop();
    rmSync(newBuild, { recursive: true, force: true });
}
