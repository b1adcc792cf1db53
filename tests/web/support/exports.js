// Exports made for a test: a device of many driver instances, and files the reader refuses.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");

function folder() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "tavrino-web-files-"));
}

// A running device's export with `count` serial driver instances, REGEDIT4.
function manyInstances(where, count) {
    const width = String(count).length;
    const number = (i) => String(i).padStart(width, "0");
    const lines = ["REGEDIT4", ""];
    for (let i = 0; i < count; i++) {
        lines.push(`[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial${number(i)}]`,
            `"Dll"="serial.dll"`, `"Prefix"="COM"`, `"FriendlyName"="Serial port ${i}"`, "",
            `[HKEY_LOCAL_MACHINE\\Drivers\\Active\\${number(i + 1)}]`,
            `"Name"="COM${i}:"`, `"Key"="Drivers\\\\BuiltIn\\\\Serial${number(i)}"`, "");
    }
    const file = path.join(where, `instances-${count}.reg`);
    fs.writeFileSync(file, lines.join("\r\n"));
    return file;
}

module.exports = { folder, manyInstances };
