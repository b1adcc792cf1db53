// tavrino-scan.html against the Linux build on the same exports: the load and scan of the
// page's worker (the view's run, --table --format=json) against the program's, in time and in
// memory, each the median of its runs, taking turns; the page's whole load from the file
// chosen to its rows shown; and the page's size. Prints figures; fails only when a program
// cannot be run.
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
        const mib = (bytes) => (bytes / (1 << 20)).toFixed(1);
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
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
})().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
});
