// An export of 100,000 driver instances: it loads in the worker, the progress bar moves on
// the way, the page takes a person's typing meanwhile, and the device shows every port.
"use strict";

const fs = require("fs");
const { test } = require("./support/browser");
const generated = require("./support/exports");
const person = require("./support/person");

const kInstances = 100000;

test(async ({ page }) => {
    const folder = generated.folder();
    try {
        const file = generated.manyInstances(folder, kInstances);
        // What the bar showed, and when the page took a key, on the page's own clock.
        await page.evaluate(() => {
            window.seen = { progress: [], keys: [] };
            const bar = document.getElementById("progress");
            new MutationObserver(() => window.seen.progress.push(
                { at: performance.now(), value: Number(bar.getAttribute("value")),
                  shown: !document.getElementById("progress-area").hidden }))
                .observe(bar, { attributes: true, attributeFilter: ["value"] });
            document.getElementById("paste-text").addEventListener("input",
                () => window.seen.keys.push(performance.now()));
        });
        await page.click("#paste summary");
        await person.choose(page, "#pick-files", [file]);
        await page.focus("#paste-text");
        while (await page.locator("#progress-area").isHidden() &&
               !(await page.locator("#devices .device .status").count())) {
            await page.waitForTimeout(1);
        }
        while (await page.locator("#progress-area").isVisible()) {
            await page.keyboard.type("x");
        }
        await person.settled(page, 1);
        const seen = await page.evaluate(() => window.seen);
        const moving = seen.progress.filter((p) => p.shown && p.value > 0 && p.value < 1);
        const values = moving.map((p) => p.value);
        if (values.length < 10 || values.some((value, i) => i && value < values[i - 1])) {
            throw new Error("the progress bar did not move forward on the way: " +
                JSON.stringify(seen.progress.slice(0, 20)));
        }
        const first = moving[0].at;
        const last = moving[moving.length - 1].at;
        if (!seen.keys.some((at) => at > first && at < last)) {
            throw new Error("the page took no key while the export loaded");
        }
        const status = await page.locator("#devices .device .status").innerText();
        if (!status.startsWith(`${kInstances} ports`)) {
            throw new Error("the device shows: " + status);
        }
        const shown = await page.locator("#devices .device .screen tbody tr").count();
        const caption = await page.locator("#devices .device figcaption").innerText();
        if (shown !== 1000 || !caption.includes(`the first 1000 of ${kInstances}`)) {
            throw new Error(`the screen shows ${shown} rows and says "${caption}"`);
        }
        console.log(`${values.length} steps of the bar; the page took keys meanwhile`);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});
