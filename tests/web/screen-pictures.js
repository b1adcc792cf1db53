// The sample device's screen on the page, at both of the device's resolutions: pixel for
// pixel the reference picture made once and kept here, and against the program's own
// screenshot under Wine (docs/), the same window wherever the two faces' glyphs are not:
// the frame, the headings and the menu bar alike, each row's text where the program puts it.
"use strict";

const fs = require("fs");
const path = require("path");
const { test } = require("./support/browser");
const person = require("./support/person");
const pictures = require("./support/pictures");

const sample = path.join(__dirname, "..", "fixtures", "sample-device.reg");
const docs = path.join(__dirname, "..", "..", "docs");
// The list's client area below its headings, and its two columns, in each screenshot.
const resolutions = [
    { value: "240x320", screenshot: "main-window.png", rows: [10, 48, 236, 243],
      columns: [[10, 90], [90, 210]] },
    { value: "480x640", screenshot: "main-window-192-dpi.png", rows: [16, 84, 470, 465],
      columns: [[16, 96], [96, 216]] },
];

function fail(what, found) {
    if (found.length) {
        throw new Error(`${what}:\n  ${found.join("\n  ")}`);
    }
}

// The rows' texts start where the program's do: the same lines, each within a pixel.
function sameRowPlaces(page, program, resolution) {
    const [, top, , bottom] = resolution.rows;
    const found = [];
    for (const [left, right] of resolution.columns) {
        const a = pictures.inkLines(page, left, right, top, bottom);
        const b = pictures.inkLines(program, left, right, top, bottom);
        if (a.length !== b.length) {
            found.push(`column at ${left}: ${a.length} lines of text against ${b.length}`);
            continue;
        }
        a.forEach((line, i) => {
            if (Math.abs(line.top - b[i].top) > 1 || Math.abs(line.left - b[i].left) > 1) {
                found.push(`column at ${left}, line ${i + 1}: at ${line.left},${line.top} ` +
                    `against ${b[i].left},${b[i].top}`);
            }
        });
    }
    return found;
}

test(async ({ page }) => {
    await person.choose(page, "#pick-files", [sample]);
    await person.settled(page, 1);
    for (const resolution of resolutions) {
        await page.selectOption("#resolution", resolution.value);
        await person.settled(page, 1);
        const png = await pictures.screenOf(page);
        const reference = path.join(__dirname, "expected", `sample-device-${resolution.value}.png`);
        if (process.env.TAVRINO_WEB_NEW_PICTURES === "1") {
            pictures.save(reference, png);
        }
        const shown = await pictures.pixels(page, png);
        fail(`${resolution.value}: the screen differs from ${path.basename(reference)}`,
            pictures.differences(shown, await pictures.pixels(page, fs.readFileSync(reference))));
        const program = await pictures.pixels(page,
            fs.readFileSync(path.join(docs, resolution.screenshot)));
        const [left, top, right, bottom] = resolution.rows;
        fail(`${resolution.value}: outside the rows, the screen differs from the program's`,
            pictures.differences(shown, program,
                (x, y) => x < left || x >= right || y < top || y >= bottom));
        fail(`${resolution.value}: the rows' texts are not where the program's are`,
            sameRowPlaces(shown, program, resolution));
        console.log(`${resolution.value}: the reference picture, and the program's window`);
    }
});
