// The page by keyboard alone and as a screen reader reads it: the file chooser opens from the
// keyboard, a choice is changed by keys, the focus reaches each device's table and downloads;
// every control has a name, and the ports are a table with column headings whose cells hold
// the whole texts, also those the device's columns cut.
"use strict";

const path = require("path");
const { test } = require("./support/browser");
const person = require("./support/person");

const sample = path.join(__dirname, "..", "fixtures", "sample-device.reg");

async function focused(page) {
    return page.evaluate(() => {
        const element = document.activeElement;
        return (element.id ? "#" + element.id : element.tagName.toLowerCase()) + " " +
            (element.getAttribute("aria-label") || element.textContent || "").trim();
    });
}

async function tabTo(page, wanted) {
    for (let i = 0; i < 60; i++) {
        await page.keyboard.press("Tab");
        if ((await focused(page)).startsWith(wanted)) {
            return;
        }
    }
    throw new Error(`Tab never reaches ${wanted}`);
}

function walk(node, visit, byId) {
    visit(node);
    for (const child of node.childIds || []) {
        walk(byId.get(child), visit, byId);
    }
}

test(async ({ page, context }) => {
    await tabTo(page, "#pick-files");
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"),
        page.keyboard.press("Enter")]);
    await chooser.setFiles([sample]);
    await person.settled(page, 1);
    await tabTo(page, "#source");
    await page.keyboard.press("ArrowDown");
    await person.settled(page, 1);
    await tabTo(page, "div Ports of sample-device.reg");
    await tabTo(page, "button CSV (Excel)");

    const protocol = await context.newCDPSession(page);
    const { nodes } = await protocol.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const unnamed = nodes.filter((node) => !node.ignored &&
        ["button", "checkbox", "combobox", "textbox", "region"].includes(node.role?.value) &&
        !node.name?.value);
    if (unnamed.length) {
        throw new Error("controls without a name: " + unnamed.map((n) => n.role.value).join());
    }
    const table = nodes.find((node) => node.role?.value === "table" &&
        node.name?.value === "Ports of sample-device.reg");
    if (!table) {
        throw new Error("no table of the ports for a screen reader");
    }
    const rows = [];
    walk(table, (node) => {
        if (node.role?.value === "row") {
            rows.push([]);
        } else if (["cell", "columnheader"].includes(node.role?.value)) {
            rows[rows.length - 1].push(node.name?.value);
        }
    }, byId);
    const read = rows.map((cells) => cells.join(" | ")).join("\n");
    const expected = ["Port | Description", "COM1: | Serial Cable on COM1:",
        "COM2: | Hayes Compatible on COM2:", "COM3: | Infrared Port",
        "COM5: | USB Serial Function", "COM6: | "].join("\n");
    if (read !== expected) {
        throw new Error(`a screen reader reads the table as:\n${read}\nnot:\n${expected}`);
    }
});
