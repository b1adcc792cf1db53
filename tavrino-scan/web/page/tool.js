// The tool's command, run in the worker: one run at a time, in the order asked.
"use strict";

const tool = (() => {
    const source = document.getElementById("worker-source").textContent;
    const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    const waiting = new Map(); // request -> { resolve, onProgress }
    let nextRequest = 1;

    worker.onmessage = (event) => {
        const message = event.data;
        const job = waiting.get(message.request);
        if (!job) {
            return;
        }
        if (message.type === "progress") {
            job.onProgress(message.done, message.total);
        } else if (message.type === "result") {
            waiting.delete(message.request);
            job.resolve({ status: message.status, output: message.output, errors: message.errors });
        }
    };

    return {
        // files: [{ path, bytes (ArrayBuffer, handed over) }]
        add(files) {
            worker.postMessage({ type: "add", files }, files.map((file) => file.bytes));
        },
        remove(paths) {
            worker.postMessage({ type: "remove", paths });
        },
        // Resolves to { status, output (Uint8Array), errors (text) }.
        run(args, total, onProgress) {
            const request = nextRequest++;
            return new Promise((resolve) => {
                waiting.set(request, { resolve, onProgress: onProgress || (() => {}) });
                worker.postMessage({ type: "run", request, arguments: args, total });
            });
        },
    };
})();
