// tavrino-scan.html against the Linux build on the same exports: the load and scan of the
// page's worker (the view's run, --table --format=json) against the program's, in time and in
// memory, each the median of its runs, taking turns; the page's whole load from the file
// chosen to its rows shown; and the page's size. Then the tool benchmark's own synthetic
// exports (tests/bench/run.sh's files, written by TAVRINO_WRITE_EXPORT) in each of its
// formats, with its ratios: against the Linux build, against iconv's decode of the UTF-16
// export, and the page's memory against that export. Prints figures; fails only when a
// program cannot be run.
//   node page-bench.js SIZE... (the instances of each export)
"use strict";

const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const { open } = require("../../web/support/browser");
const generated = require("../../web/support/exports");
const person = require("../../web/support/person");

const kRuns = 7;
const kTimeAim = 2.5;
const kMemoryAim = 2.5;
const kPageAim = 1 << 20;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// Seconds, and the peak resident memory in bytes, of one run of the Linux build.
function nativeRun(args) {
    const started = process.hrtime.bigint();
    const result = spawnSync("/usr/bin/time", ["-f", "%M", process.env.TAVRINO_SCAN_TOOL,
        ...args], { stdio: ["ignore", "ignore", "pipe"], maxBuffer: 1 << 30 });
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    if (result.status !== 0) {
        throw new Error("tavrino-scan failed: " + result.stderr);
    }
    const kilobytes = Number(result.stderr.toString().trim().split("\n").pop());
    return { seconds, memory: kilobytes * 1024 };
}

// Seconds of iconv's decode of a UTF-16 export, the cost of reading the file at all.
function decodeRun(file) {
    const started = process.hrtime.bigint();
    const result = spawnSync("iconv", ["-f", "UTF-16", "-t", "UTF-8", file],
        { stdio: ["ignore", "ignore", "pipe"], maxBuffer: 1 << 30 });
    if (result.status !== 0) {
        throw new Error("iconv failed: " + result.stderr);
    }
    return Number(process.hrtime.bigint() - started) / 1e9;
}

// The worker's run of the view's arguments on the file the page was given, and the memory it
// holds then: the module's heap, which grows to the run's peak, and the file in its files.
async function pageRun(worker, args, fileSize) {
    return worker.evaluate(({ args, fileSize }) => {
        const started = performance.now();
        run({ request: 0, arguments: args, total: 1 });
        const seconds = (performance.now() - started) / 1000;
        return { seconds, memory: module.HEAPU8.length + fileSize };
    }, { args, fileSize });
}

async function measure(size, folder) {
    const file = generated.manyInstances(folder, size);
    const args = ["--table", "--format=json", "--", path.basename(file)];
    const session = await open();
    try {
        const { page } = session;
        const started = Date.now();
        await person.choose(page, "#pick-files", [file]);
        await person.settled(page, 1);
        const whole = (Date.now() - started) / 1000;
        const [worker] = page.workers();
        const fileSize = fs.statSync(file).size;
        const native = [];
        const web = [];
        for (let i = 0; i < kRuns; i++) {
            native.push(nativeRun(args.map((a) => (a === path.basename(file) ? file : a))));
            web.push(await pageRun(worker, args, fileSize));
        }
        const nativeTime = median(native.map((r) => r.seconds));
        const webTime = median(web.map((r) => r.seconds));
        const nativeMemory = median(native.map((r) => r.memory));
        const webMemory = Math.max(...web.map((r) => r.memory));
        console.log(`${size} instances (${mib(fileSize)} MiB): load and scan ` +
            `${webTime.toFixed(3)} s in the page, ${nativeTime.toFixed(3)} s native: ` +
            `${(webTime / nativeTime).toFixed(2)} times (aim: within ${kTimeAim}); memory ` +
            `${mib(webMemory)} MiB against ${mib(nativeMemory)} MiB: ` +
            `${(webMemory / nativeMemory).toFixed(2)} times (aim: within ${kMemoryAim}); ` +
            `the page's whole load, from the file chosen to its rows shown, ${whole.toFixed(2)} s`);
    } finally {
        await session.close();
    }
}

const mib = (bytes) => (bytes / (1 << 20)).toFixed(1);

function writeSynthetic(folder, size, format) {
    const file = path.join(folder, `synthetic-${size}.${format}.reg`);
    const result = spawnSync(process.env.TAVRINO_WRITE_EXPORT, [String(size), format, file],
        { stdio: ["ignore", "ignore", "pipe"] });
    if (result.status !== 0) {
        throw new Error("the export was not written: " + result.stderr);
    }
    return file;
}

const kFormats = [["lines", []], ["json", ["--format=json"]], ["jsonl", ["--format=jsonl"]],
    ["csv", ["--format=csv"]], ["verbose", ["--verbose"]]];

// One export in one format: the page, the Linux build and iconv taking turns.
async function measureSyntheticRun(name, file, options, utf16) {
    const session = await open();
    try {
        const { page } = session;
        await person.choose(page, "#pick-files", [file]);
        await person.settled(page, 1);
        const [worker] = page.workers();
        const args = [...options, "--", path.basename(file)];
        const fileSize = fs.statSync(file).size;
        const native = [];
        const web = [];
        const decode = [];
        for (let i = 0; i < kRuns; i++) {
            native.push(nativeRun([...options, "--", file]));
            web.push(await pageRun(worker, args, fileSize));
            decode.push(decodeRun(utf16));
        }
        const webTime = median(web.map((r) => r.seconds));
        const nativeTime = median(native.map((r) => r.seconds));
        const decodeTime = median(decode);
        const webMemory = Math.max(...web.map((r) => r.memory));
        const utf16Size = fs.statSync(utf16).size;
        console.log(`${name.padEnd(18)}${webTime.toFixed(3).padEnd(9)}` +
            `${nativeTime.toFixed(3).padEnd(9)}${decodeTime.toFixed(3).padEnd(9)}` +
            `${(webTime / nativeTime).toFixed(2).padEnd(12)}` +
            `${(webTime / decodeTime).toFixed(2).padEnd(12)}${mib(webMemory).padEnd(10)}` +
            `${(webMemory / utf16Size).toFixed(2)}`);
    } finally {
        await session.close();
    }
}

async function measureSynthetic(sizes, folder) {
    console.log("\nThe tool benchmark's synthetic exports, medians of " + kRuns + " runs taking " +
        "turns (page against the Linux build, against iconv's decode of the UTF-16 export, " +
        "and the page's memory, its heap at the peak and the file, against that export)");
    console.log("export            page s   linux s  iconv s  page/linux  page/iconv  " +
        "page MiB  page/UTF-16");
    for (const size of sizes) {
        const regedit4 = writeSynthetic(folder, size, "regedit4");
        const utf16 = writeSynthetic(folder, size, "utf16");
        await measureSyntheticRun(`regedit4 ${size}`, regedit4, [], utf16);
        for (const [format, options] of kFormats) {
            await measureSyntheticRun(`${format === "lines" ? "utf16" : format} ${size}`, utf16,
                options, utf16);
        }
        fs.rmSync(regedit4);
        fs.rmSync(utf16);
    }
}

(async () => {
    const sizes = process.argv.slice(2).map(Number);
    const folder = generated.folder();
    try {
        const pageSize = fs.statSync(process.env.TAVRINO_SCAN_PAGE).size;
        console.log(`tavrino-scan.html: ${(pageSize / 1024).toFixed(0)} KiB ` +
            `(aim: under ${kPageAim / 1024} KiB)`);
        for (const size of sizes) {
            await measure(size, folder);
        }
        await measureSynthetic(sizes, folder);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
})().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
});
