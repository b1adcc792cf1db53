// The worker: holds the files dropped on the page in the module's file system and runs the
// tool's command on them, one run at a time, so that the page stays free while a large export
// loads.
"use strict";

const decoder = new TextDecoder();
let module = null;

function makeFolders(fs, path) {
    let folder = "";
    for (const part of path.split("/").filter(Boolean).slice(0, -1)) {
        folder += "/" + part;
        if (!fs.analyzePath(folder).exists) {
            fs.mkdir(folder);
        }
    }
}

// The files lie as the command line would find them on a disk: a relative path below the
// runs' current folder, an include the page placed at the path the reader looked for.
function fullPath(path) {
    return path.startsWith("/") ? path : "/run/" + path;
}

function addFiles(files) {
    const fs = module.FS;
    for (const file of files) {
        const full = fullPath(file.path);
        makeFolders(fs, full);
        fs.writeFile(full, new Uint8Array(file.bytes), { canOwn: true });
    }
}

function removeFiles(paths) {
    for (const path of paths) {
        if (module.FS.analyzePath(fullPath(path)).exists) {
            module.FS.unlink(fullPath(path));
        }
    }
}

// How far the reader has come through the files: the furthest it read in each.
let reading = null;
function watchReads() {
    // Every file's stream shares the operations of the file system's table of files.
    const streams = module.FS.filesystems.MEMFS.ops_table.file.stream;
    const read = streams.read;
    streams.read = function (stream, buffer, offset, length, position) {
        const count = read.call(this, stream, buffer, offset, length, position);
        if (reading) {
            reading.advance(stream.node, position + count);
        }
        return count;
    };
}

function progressReporter(request, total) {
    const furthest = new Map();
    let done = 0;
    let told = 0;
    return {
        advance(node, position) {
            const before = furthest.get(node) || 0;
            if (position <= before) {
                return;
            }
            furthest.set(node, position);
            done += position - before;
            // A message a hundredth of the way, whatever the speed.
            if (done - told >= total / 100) {
                told = done;
                postMessage({ type: "progress", request, done, total });
            }
        },
    };
}

function run(message) {
    const encoded = new TextEncoder().encode(message.arguments.map((a) => a + "\0").join(""));
    const pointer = module._malloc(encoded.length || 1);
    module.HEAPU8.set(encoded, pointer);
    reading = progressReporter(message.request, message.total);
    let status;
    try {
        status = module._tavrino_scan_run(pointer, encoded.length);
    } finally {
        reading = null;
        module._free(pointer);
    }
    const heap = module.HEAPU8;
    const chunks = module._tavrino_scan_output_chunks();
    let size = 0;
    for (let chunk = 0; chunk < chunks; chunk++) {
        size += module._tavrino_scan_output_chunk_size(chunk);
    }
    const output = new Uint8Array(size);
    for (let chunk = 0, at = 0; chunk < chunks; chunk++) {
        const start = module._tavrino_scan_output_chunk(chunk);
        const bytes = module._tavrino_scan_output_chunk_size(chunk);
        output.set(heap.subarray(start, start + bytes), at);
        at += bytes;
    }
    const err = module._tavrino_scan_errors();
    const errors = decoder.decode(heap.subarray(err, err + module._tavrino_scan_errors_size()));
    module._tavrino_scan_release();
    postMessage({ type: "result", request: message.request, status, output, errors },
        [output.buffer]);
}

async function start() {
    module = await createTavrinoScan({ print: () => {}, printErr: () => {} });
    module.FS.mkdir("/run");
    module.FS.chdir("/run");
    watchReads();
}

let started = start();
const kept = new Map(); // path -> bytes, for a new module after one stopped

onmessage = async (event) => {
    await started;
    const message = event.data;
    if (message.type === "add") {
        for (const file of message.files) {
            kept.set(file.path, file.bytes);
        }
        addFiles(message.files);
    } else if (message.type === "remove") {
        for (const path of message.paths) {
            kept.delete(path);
        }
        removeFiles(message.paths);
    } else if (message.type === "run") {
        try {
            run(message);
        } catch (error) {
            // The module itself stopped, past what the tool catches: a new one takes the files.
            postMessage({ type: "result", request: message.request, status: 1,
                output: new Uint8Array(0), errors: "tavrino-scan: " + error.message + "\n" });
            started = start().then(() =>
                addFiles([...kept].map(([path, bytes]) => ({ path, bytes }))));
        }
    }
};
