// From opening the page to the downloads, the page asks for nothing but itself and the
// worker it makes of its own text: the browser's protocol lists every request.
"use strict";

const path = require("path");
const { test } = require("./support/browser");
const person = require("./support/person");

const fixtures = path.join(__dirname, "..", "fixtures");

test(async ({ page, requests, url }) => {
    await person.choose(page, "#pick-files", [path.join(fixtures, "sample-device.reg")]);
    await person.drop(page, "#drop-zone", [path.join(fixtures, "device-registry.reg")]);
    await person.setChoices(page, { boot: true, defines: [["BOARD_ROOT", "board"]],
        match: "COM*", order: "scan" });
    await person.settled(page, 2);
    await page.selectOption("#resolution", "480x640");
    await person.settled(page, 2);
    const device = page.locator("#devices .device").first();
    for (const kind of ["csv", "json", "jsonl", "reg"]) {
        await person.download(page, device, kind);
    }
    const others = requests.filter((request) => request !== url && !request.startsWith("blob:"));
    if (others.length) {
        throw new Error("the page asked for:\n  " + others.join("\n  "));
    }
    if (!requests.includes(url) || !requests.some((request) => request.startsWith("blob:"))) {
        throw new Error("the protocol did not list the page and its worker:\n  " +
            requests.join("\n  "));
    }
});
