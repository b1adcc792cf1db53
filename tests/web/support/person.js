// What a person does on the page, as a person does it: files chosen through the browser's
// file chooser or dropped, choices set with the controls, downloads through their buttons.
"use strict";

const fs = require("fs");
const path = require("path");

async function choose(page, button, files) {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click(button)]);
    await chooser.setFiles(files);
}

// Dropped as a browser drops them: a drag's data holding the files.
async function drop(page, target, files) {
    const contents = files.map((file) => ({ name: path.basename(file),
        bytes: [...fs.readFileSync(file)] }));
    const transfer = await page.evaluateHandle((contents) => {
        const data = new DataTransfer();
        for (const file of contents) {
            data.items.add(new File([new Uint8Array(file.bytes)], file.name));
        }
        return data;
    }, contents);
    for (const type of ["dragenter", "dragover", "drop"]) {
        await page.dispatchEvent(target, type, { dataTransfer: transfer });
    }
}

// { boot, ignoreActive, defines: [[name, value]], source, match, order, merge }
async function setChoices(page, choices) {
    await page.setChecked("#boot", Boolean(choices.boot));
    await page.setChecked("#ignore-active", Boolean(choices.ignoreActive));
    await page.setChecked("#merge", Boolean(choices.merge));
    await page.selectOption("#source", choices.source || "");
    await page.selectOption("#order", choices.order || "table");
    await page.fill("#match", choices.match || "");
    for (const [name, value] of choices.defines || []) {
        await page.click("#add-define");
        const row = page.locator("#defines tbody tr").last();
        await row.locator(".define-name").fill(name);
        await row.locator(".define-value").fill(value || "");
    }
}

// Each device once the page shows its run: waits for every device to be shown.
async function settled(page, count) {
    await page.waitForFunction((count) => {
        const views = document.querySelectorAll("#devices .device");
        return views.length === count && document.getElementById("progress-area").hidden &&
            [...views].every((view) => !view.querySelector(".status")?.textContent
                .startsWith("Loading"));
    }, count, { timeout: 120000 });
    // Choices typed are taken a moment after the last key.
    await page.waitForTimeout(400);
    await page.waitForFunction(() => document.getElementById("progress-area").hidden);
}

// The rows of a device's table as the tool's lines format prints them.
async function rows(device) {
    return device.locator(".screen tbody tr").evaluateAll((rows) => rows.map((row) =>
        [...row.querySelectorAll(".screen-reader")].map((cell) => cell.textContent)));
}

async function download(page, device, kind) {
    const [file] = await Promise.all([page.waitForEvent("download"),
        device.locator(`button[data-download="${kind}"]`).click()]);
    return { name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path()) };
}

async function messages(device) {
    return device.locator(".messages li").allInnerTexts();
}

module.exports = { choose, drop, setChoices, settled, rows, download, messages };
