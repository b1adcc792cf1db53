// The command-line tool of the same tree, run on the same files with the same arguments.
"use strict";

const { spawnSync } = require("child_process");

function run(args, cwd) {
    const result = spawnSync(process.env.TAVRINO_SCAN_TOOL, args, { cwd, maxBuffer: 1 << 30 });
    if (result.error) {
        throw result.error;
    }
    return { status: result.status, output: result.stdout, errors: result.stderr.toString() };
}

module.exports = { run };
