// Pictures of the page's device screens, and their pixels read back by the browser.
"use strict";

const fs = require("fs");

// The screen of the first device, at its own pixels.
async function screenOf(page) {
    const screen = page.locator("#devices .device .screen").first();
    await screen.scrollIntoViewIfNeeded();
    const box = await screen.boundingBox();
    if (box.x !== Math.round(box.x) || box.y !== Math.round(box.y)) {
        throw new Error(`the screen lies off the pixel grid, at ${box.x}, ${box.y}`);
    }
    return page.screenshot({ clip: box });
}

// { width, height, data: RGBA bytes } of a PNG, decoded by the browser.
async function pixels(page, png) {
    const decoded = await page.evaluate(async (base64) => {
        const image = new Image();
        image.src = "data:image/png;base64," + base64;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const data = context.getImageData(0, 0, image.width, image.height).data;
        let text = "";
        for (let i = 0; i < data.length; i += 0x8000) {
            text += String.fromCharCode(...data.subarray(i, i + 0x8000));
        }
        return { width: image.width, height: image.height, data: btoa(text) };
    }, Buffer.from(png).toString("base64"));
    return { ...decoded, data: new Uint8Array(Buffer.from(decoded.data, "base64")) };
}

function pixelAt(picture, x, y) {
    const i = (y * picture.width + x) * 4;
    return picture.data.slice(i, i + 3).join(",");
}

// The points where two pictures of one size differ, as "x,y", at most `limit` of them.
function differences(a, b, inside = () => true, limit = 20) {
    if (a.width !== b.width || a.height !== b.height) {
        return [`the sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`];
    }
    const found = [];
    for (let y = 0; y < a.height && found.length < limit; y++) {
        for (let x = 0; x < a.width && found.length < limit; x++) {
            const i = (y * a.width + x) * 4;
            const same = a.data[i] === b.data[i] && a.data[i + 1] === b.data[i + 1] &&
                a.data[i + 2] === b.data[i + 2];
            if (!same && inside(x, y)) {
                found.push(`${x},${y}: ${pixelAt(a, x, y)} against ${pixelAt(b, x, y)}`);
            }
        }
    }
    return found;
}

// The boxes of dark ink in a column of the list, a text line each: [top, bottom, left].
function inkLines(picture, left, right, top, bottom) {
    const dark = (x, y) => {
        const i = (y * picture.width + x) * 4;
        return picture.data[i] + picture.data[i + 1] + picture.data[i + 2] < 600;
    };
    const lines = [];
    let line = null;
    for (let y = top; y < bottom; y++) {
        let first = -1;
        for (let x = left; x < right; x++) {
            if (dark(x, y)) {
                first = x;
                break;
            }
        }
        if (first >= 0 && !line) {
            line = { top: y, bottom: y, left: first };
            lines.push(line);
        } else if (first >= 0) {
            line.bottom = y;
            line.left = Math.min(line.left, first);
        } else {
            line = null;
        }
    }
    return lines;
}

function save(path, png) {
    fs.writeFileSync(path, png);
}

module.exports = { screenOf, pixels, differences, inkLines, save };
