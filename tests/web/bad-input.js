// Files the tool refuses, given beside a good one: each device of them shows the tool's own
// messages, with their file and line, and the good device stays as it was.
"use strict";

const fs = require("fs");
const path = require("path");
const { test } = require("./support/browser");
const generated = require("./support/exports");
const native = require("./support/native");
const person = require("./support/person");

const fixtures = path.join(__dirname, "..", "fixtures");

async function shown(page, name) {
    const device = page.locator("#devices .device", {
        has: page.locator(".device-name", { hasText: new RegExp(`^${name}$`) }) });
    return { device, html: await device.innerHTML() };
}

// Every line the command line says on the same file is on the page, whole.
async function sameMessages(page, name, folder, args) {
    const { device } = await shown(page, name);
    const tool = native.run([...args, "--", name], folder);
    const lines = tool.errors.split("\n").filter((line) => line && !line.startsWith("Try "));
    const texts = await person.messages(device);
    for (const line of lines) {
        if (!texts.includes(line)) {
            throw new Error(`${name}: the page does not show "${line}", but:\n  ` +
                texts.join("\n  "));
        }
    }
    if (!lines.length) {
        throw new Error(`${name}: the tool said nothing`);
    }
    return tool.status;
}

test(async ({ page }) => {
    const folder = generated.folder();
    try {
        // The image's include names a folder that the page is never given.
        await person.setChoices(page, { boot: true, defines: [["BOARD_ROOT", "board"]] });
        const sample = path.join(fixtures, "sample-device.reg");
        await person.choose(page, "#pick-files", [sample]);
        await person.settled(page, 1);
        const before = await shown(page, "sample-device.reg");
        const refused = generated.refused(fixtures);
        for (const [name, bytes] of refused) {
            fs.writeFileSync(path.join(folder, name), bytes);
        }
        fs.copyFileSync(path.join(fixtures, "device-image", "platform.reg"),
            path.join(folder, "platform.reg"));
        const small = ["binary.reg", "truncated.reg", "utf-16-big-endian.reg", "platform.reg"];
        await person.drop(page, "#drop-zone", small.map((name) => path.join(folder, name)));
        await person.choose(page, "#pick-files", [path.join(folder, "long-line.reg")]);
        await person.settled(page, 2 + small.length);
        const args = ["--table", "--boot", "--define", "BOARD_ROOT=board"];
        for (const name of [...small, "long-line.reg"]) {
            const status = await sameMessages(page, name, folder, args);
            if (name !== "platform.reg" && status !== 1) {
                throw new Error(`${name}: the tool ended with ${status}, not 1`);
            }
            console.log(`${name}: the tool's messages`);
        }
        const missing = await (await shown(page, "platform.reg")).device
            .locator(".missing li").allInnerTexts();
        if (missing.join() !== "board/files/serial.reg") {
            throw new Error("the page asks for: " + missing.join(", "));
        }
        const after = await shown(page, "sample-device.reg");
        if (after.html !== before.html) {
            throw new Error("the good device changed");
        }
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});
