// Debian's chromium, headless, with a fresh profile of its own, driven through its DevTools
// protocol by playwright-core; the page opened from the disk, every request it makes kept.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");

const kSkip = 77;

function skip(why) {
    console.log("SKIP: " + why);
    process.exit(kSkip);
}

// The page and the browser the test command found; a test skips when either is not there.
function settings() {
    const page = process.env.TAVRINO_SCAN_PAGE;
    const browser = process.env.TAVRINO_CHROMIUM;
    if (!page || !fs.existsSync(page)) {
        skip(`no tavrino-scan.html at '${page || ""}': the web tree builds it`);
    }
    if (!browser || !fs.existsSync(browser)) {
        skip("no chromium: install Debian's chromium, or set TAVRINO_CHROMIUM");
    }
    return { page, browser };
}

async function open(options = {}) {
    const { page: pagePath, browser: executablePath } = settings();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tavrino-web-profile-"));
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "tavrino-web-downloads-"));
    const args = ["--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    // Chromium's sandbox refuses root.
    if (process.getuid?.() === 0) {
        args.push("--no-sandbox");
    }
    const context = await chromium.launchPersistentContext(profile, {
        executablePath, headless: true, args, acceptDownloads: true, downloadsPath: downloads,
        viewport: options.viewport || { width: 1280, height: 900 },
        deviceScaleFactor: 1,
    });
    const requests = [];
    context.on("request", (request) => requests.push(request.url()));
    const page = context.pages()[0] || await context.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    page.on("console", (message) => {
        if (message.type() === "error") {
            problems.push(message.text());
        }
    });
    // The browser's file chooser is taken over from the start, not from a test's first wait
    // for it, which a key pressed at once could overtake.
    page.on("filechooser", () => {});
    const url = "file://" + path.resolve(pagePath);
    await page.goto(url);
    return {
        page, context, requests, problems, url,
        async close() {
            await context.close();
            fs.rmSync(profile, { recursive: true, force: true });
            fs.rmSync(downloads, { recursive: true, force: true });
        },
    };
}

// Runs the test's body; its failure, or a page's script error, fails the test.
function test(body) {
    (async () => {
        const session = await open();
        try {
            await body(session);
            if (session.problems.length) {
                throw new Error("the page's script failed:\n" + session.problems.join("\n"));
            }
        } finally {
            await session.close();
        }
    })().then(() => console.log("passed"), (error) => {
        console.error(error.stack || String(error));
        process.exit(1);
    });
}

module.exports = { open, test, skip };
