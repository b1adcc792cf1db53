// The page's state: the files given, the devices they make, and a run of the tool for each
// device whenever the files or the choices change.
"use strict";

const byId = (id) => document.getElementById(id);
const given = []; // the registry files given, in order: { path, size }
const placed = new Set(); // the paths where included files were placed
const devices = new Map(); // key -> device
let nextDevice = 1;
const encoder = new TextEncoder();

function taken(path) {
    return given.some((file) => file.path === path) || placed.has(path);
}

// A file keeps its name; one more of the same name goes into a folder of its own.
function freePath(path) {
    let free = path;
    for (let n = 2; taken(free); n++) {
        free = `${n}/${path}`;
    }
    return free;
}

async function give(files) {
    const added = [];
    for (const { path, file } of files) {
        const bytes = await file.arrayBuffer();
        const free = freePath(path);
        given.push({ path: free, size: bytes.byteLength });
        added.push({ path: free, bytes });
    }
    tool.add(added);
    refreshAll();
}

function givePasted() {
    const text = byId("paste-text").value;
    if (!text) {
        return;
    }
    // The text is Unicode: after a UTF-8 byte order mark the tool reads it as such.
    const body = encoder.encode(text);
    const bytes = new Uint8Array(body.length + 3);
    bytes.set([0xef, 0xbb, 0xbf]);
    bytes.set(body, 3);
    const name = byId("paste-name").value.trim() || "pasted.reg";
    give([{ path: name, file: new Blob([bytes]) }]);
    byId("paste-text").value = "";
}

// The devices the files make: each file its own, or all of them one when merged.
function currentDevices() {
    const groups = choices.merged() && given.length ? [given.slice()]
        : given.map((file) => [file]);
    const keys = new Set();
    const list = groups.map((files) => {
        const key = files.map((file) => file.path).join("\0");
        keys.add(key);
        if (!devices.has(key)) {
            devices.set(key, { id: nextDevice++, key, files, result: null, version: 0,
                               view: null });
        }
        return devices.get(key);
    });
    for (const [key, device] of devices) {
        if (!keys.has(key)) {
            device.view?.remove();
            devices.delete(key);
        }
    }
    return list;
}

function deviceArguments(device, format) {
    return [...choices.toolArguments(), ...format, "--", ...device.files.map((f) => f.path)];
}

function sizeOf(device) {
    return device.files.reduce((sum, file) => sum + file.size, 0);
}

// One progress bar for the run in hand.
const progress = {
    start(device) {
        byId("progress-area").hidden = false;
        byId("progress").setAttribute("value", "0");
        byId("progress-text").textContent = "Loading " + device.files.map((f) => f.path).join(", ");
    },
    move(done, total) {
        byId("progress").setAttribute("value", String(total ? Math.min(done / total, 1) : 0));
    },
    end() {
        byId("progress-area").hidden = true;
    },
};

// Texts are cut to their columns by the face's widths: no run is shown before it is there.
let queue = document.fonts.load("11px TavrinoTahoma");
function refresh(device) {
    const version = ++device.version;
    queue = queue.then(async () => {
        if (version !== device.version || !devices.has(device.key)) {
            return;
        }
        progress.start(device);
        const result = await tool.run(deviceArguments(device, ["--format=json"]), sizeOf(device),
            progress.move);
        progress.end();
        if (version !== device.version) {
            return;
        }
        device.result = interpret(result);
        show(device);
        announce();
    });
}

function interpret(result) {
    const found = messages.sorted(result.errors, result.status);
    let ports = null;
    if (result.status === 0) {
        ports = JSON.parse(new TextDecoder().decode(result.output) || "[]");
    }
    return { status: result.status, ports, found };
}

function refreshAll() {
    const list = currentDevices();
    const area = byId("devices");
    for (const device of list) {
        if (!device.view) {
            device.view = document.createElement("article");
            device.view.className = "device";
        }
        area.append(device.view);
        show(device);
        refresh(device);
    }
    byId("no-devices").hidden = list.length > 0;
    byId("clear").hidden = list.length === 0;
}

function show(device) {
    deviceView.render(device.view, device, choices.resolution(), actions);
}

function announce() {
    const list = [...devices.values()];
    const ready = list.filter((device) => device.result && device.result.status === 0);
    byId("summary").textContent = `${list.length} ${list.length === 1 ? "device" : "devices"}` +
        (ready.length < list.length ? `, ${list.length - ready.length} with errors` : "");
}

function remove(files) {
    const paths = new Set(files.map((file) => file.path));
    for (let i = given.length - 1; i >= 0; i--) {
        if (paths.has(given[i].path)) {
            given.splice(i, 1);
        }
    }
    tool.remove([...paths]);
    refreshAll();
    announce();
    byId("pick-files").focus();
}

// Files for the includes a device asked for, each placed where the reader looked for it.
async function placeIncludes(files, missing) {
    const added = [];
    for (const wanted of missing) {
        const file = messages.bestFor(wanted.path, files);
        if (file && !placed.has(wanted.path)) {
            placed.add(wanted.path);
            added.push({ path: wanted.path, bytes: await file.file.arrayBuffer() });
        }
    }
    if (added.length) {
        tool.add(added);
    }
    refreshAll();
}

function fileInput(folder) {
    const input = document.createElement("input");
    input.type = "file";
    input.multiple = true;
    input.hidden = true;
    input.webkitdirectory = folder;
    return input;
}

const downloads = {
    csv: { label: "CSV (Excel)", format: ["--format=csv"], type: "text/csv", suffix: ".csv",
           bom: true },
    json: { label: "JSON", format: ["--format=json"], type: "application/json",
            suffix: ".json" },
    jsonl: { label: "JSON Lines", format: ["--format=jsonl"], type: "application/jsonl",
             suffix: ".jsonl" },
    reg: { label: ".reg export", format: ["--export=-"], type: "text/plain",
           suffix: "-export.reg" },
};

function baseName(device) {
    const first = device.files[0].path.split("/").pop().replace(/\.reg$/i, "");
    return device.files.length > 1 ? first + "-merged" : first;
}

async function download(device, kind, button, status) {
    const wanted = downloads[kind];
    button.disabled = true;
    status.textContent = "Preparing " + wanted.label + "…";
    progress.start(device);
    const result = await new Promise((resolve) => {
        queue = queue.then(async () => resolve(await tool.run(
            deviceArguments(device, wanted.format), sizeOf(device), progress.move)));
    });
    progress.end();
    button.disabled = false;
    if (result.status !== 0) {
        status.textContent = "Not written: " + result.errors.trim();
        return;
    }
    // Excel takes a CSV file for UTF-8 only after a byte order mark.
    const parts = wanted.bom ? [new Uint8Array([0xef, 0xbb, 0xbf]), result.output] : [result.output];
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob(parts, { type: wanted.type }));
    link.download = baseName(device) + wanted.suffix;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    status.textContent = `${link.download} saved.`;
}

const actions = {
    remove: (device) => remove(device.files),
    commandLine: (device) => choices.commandLine(deviceArguments(device, [])),
    showMore(device, count) {
        device.shown = (device.shown || 1000) + count;
        show(device);
    },
    chooseIncludes(filesButton, folderButton, section, missing) {
        const take = (files) => placeIncludes(files, missing);
        const filesInput = fileInput(false);
        const folderInput = fileInput(true);
        section.append(filesInput, folderInput);
        inputs.chooser(filesButton, filesInput, take);
        inputs.chooser(folderButton, folderInput, take);
        inputs.dropTarget(section, take);
    },
    downloads(device) {
        const area = document.createElement("div");
        area.className = "downloads";
        const heading = document.createElement("h4");
        heading.textContent = "Download";
        const status = document.createElement("p");
        status.className = "download-status";
        status.setAttribute("role", "status");
        area.append(heading);
        for (const kind of Object.keys(downloads)) {
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = downloads[kind].label;
            button.dataset.download = kind;
            button.addEventListener("click", () => download(device, kind, button, status));
            area.append(button);
        }
        area.append(status);
        return area;
    },
};

inputs.dropTarget(byId("drop-zone"), give);
inputs.chooser(byId("pick-files"), byId("file-input"), give);
inputs.chooser(byId("pick-folder"), byId("folder-input"), give);
byId("paste-add").addEventListener("click", givePasted);
byId("clear").addEventListener("click", () => remove(given.slice()));
choices.watch(refreshAll);
// A file dropped anywhere else is not opened by the browser in place of the page.
document.addEventListener("dragover", (event) => event.preventDefault());
document.addEventListener("drop", (event) => event.preventDefault());
