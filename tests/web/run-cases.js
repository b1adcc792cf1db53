// Every run case of the tool on the page: the rows of the device's table are the tool's lines
// for the same files and choices, and each download is the command line's bytes.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { test } = require("./support/browser");
const native = require("./support/native");
const person = require("./support/person");

const fixtures = path.join(__dirname, "..", "fixtures");
const expectedFolder = path.join(__dirname, "..", "tavrino-scan", "runs", "expected");
const { cases } = JSON.parse(fs.readFileSync(path.join(__dirname, "cases.json"), "utf8"));

// The lines format's escapes, for texts the table holds as they are.
function asLines(rows) {
    const escape = (text) => text.replace(/[\x00-\x1f\x7f-\x9f]/g,
        (c) => "\\x" + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0"));
    return rows.map(([port, description]) => `${escape(port)}\t${escape(description)}\n`).join("");
}

function toolArguments(choices, files) {
    const args = [];
    if ((choices.order || "table") === "table") {
        args.push("--table");
    }
    if (choices.boot) {
        args.push("--boot");
    }
    if (choices.ignoreActive) {
        args.push("--ignore-active");
    }
    for (const [name, value] of choices.defines || []) {
        args.push("--define", value ? `${name}=${value}` : name);
    }
    if (choices.source) {
        args.push("--source=" + choices.source);
    }
    if (choices.match) {
        args.push("--match=" + choices.match);
    }
    return [...args, "--", ...files];
}

// The files laid out for the command line as the page lays them out: each by its name in one
// folder, each include where the page placed it.
function layOut(testCase, placed) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tavrino-web-case-"));
    for (const file of testCase.files) {
        fs.copyFileSync(path.join(fixtures, file), path.join(folder, path.basename(file)));
    }
    for (const [where, from] of placed) {
        const target = where.startsWith("/") ? where : path.join(folder, where);
        if (where.startsWith("/")) {
            throw new Error(`the page placed an include at ${where}, outside its folder`);
        }
        fs.mkdirSync(path.dirname(target), { recursive: true });
        fs.copyFileSync(from, target);
    }
    return folder;
}

function equal(what, actual, expected) {
    if (!Buffer.from(actual).equals(Buffer.from(expected))) {
        throw new Error(`${what} differs:\n--- page:\n${Buffer.from(actual)}\n--- expected:\n` +
            `${Buffer.from(expected)}`);
    }
}

// The includes the page asks for, given as a folder through the device's own chooser, and
// where the page placed each: the path the reader looked for, found by name and folders.
async function giveIncludes(page, device, testCase) {
    const placed = [];
    for (const folder of testCase.includes || []) {
        const missing = await device.locator(".missing li").allInnerTexts();
        const root = path.join(fixtures, folder);
        const files = fs.readdirSync(root, { recursive: true })
            .filter((name) => name.endsWith(".reg")).map((name) => path.join(root, name));
        const [chooser] = await Promise.all([page.waitForEvent("filechooser"),
            device.getByRole("button", { name: "Choose the included files…" }).click()]);
        await chooser.setFiles(files);
        for (const where of missing) {
            const name = path.basename(where.replace(/\\/g, "/")).toLowerCase();
            const from = files.find((file) => path.basename(file).toLowerCase() === name);
            if (from) {
                placed.push([where, from]);
            }
        }
        await person.settled(page, 1);
    }
    return placed;
}

async function runCase(page, testCase) {
    await page.reload();
    await person.setChoices(page, testCase.choices);
    await person.choose(page, "#pick-files", testCase.files.map((f) => path.join(fixtures, f)));
    await person.settled(page, 1);
    const device = page.locator("#devices .device").first();
    const placed = await giveIncludes(page, device, testCase);
    const folder = layOut(testCase, placed);
    try {
        const names = testCase.files.map((file) => path.basename(file));
        const args = toolArguments(testCase.choices, names);
        const lines = native.run(args, folder);
        equal(`${testCase.name}: the rows`, asLines(await person.rows(device)), lines.output);
        if (testCase.expected) {
            equal(`${testCase.name}: the tool's lines`, lines.output,
                fs.readFileSync(path.join(expectedFolder, testCase.expected)));
        }
        const shown = (await person.messages(device)).join("\n");
        for (const line of lines.errors.split("\n").filter(Boolean)) {
            const words = line.replace(/^(.*?:\d+: )(warning: )?/, "");
            if (!shown.includes(words)) {
                throw new Error(`${testCase.name}: the page does not show "${line}":\n${shown}`);
            }
        }
        const formats = { csv: ["--format=csv"], json: ["--format=json"],
                          jsonl: ["--format=jsonl"], reg: ["--export=-"] };
        for (const [kind, format] of Object.entries(formats)) {
            const { bytes } = await person.download(page, device, kind);
            const expected = native.run([...format, ...args], folder).output;
            const bom = kind === "csv" ? Buffer.from([0xef, 0xbb, 0xbf]) : Buffer.alloc(0);
            equal(`${testCase.name}: the ${kind} download`, bytes, Buffer.concat([bom, expected]));
        }
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// An export pasted as text lists as the file does.
async function pasted(page) {
    await page.reload();
    const file = path.join(fixtures, "sample-device.reg");
    await page.click("#paste summary");
    await page.fill("#paste-text", fs.readFileSync(file, "latin1"));
    await page.fill("#paste-name", "from-mail.reg");
    await page.click("#paste-add");
    await person.settled(page, 1);
    const device = page.locator("#devices .device").first();
    equal("the pasted export's rows", asLines(await person.rows(device)),
        native.run(["--table", file]).output);
}

test(async ({ page }) => {
    for (const testCase of cases) {
        await runCase(page, testCase);
        console.log("case " + testCase.name + ": the rows and the four downloads are the tool's");
    }
    await pasted(page);
    console.log("a pasted export: the rows are the tool's");
});
