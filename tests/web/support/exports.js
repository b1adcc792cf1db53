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

// Files the reader refuses, each with what it is: [name, bytes, how a person gives it].
function refused(fixtures) {
    const sample = fs.readFileSync(path.join(fixtures, "sample-device.reg"));
    const device = fs.readFileSync(path.join(fixtures, "device-registry.reg"), "latin1");
    const binary = Buffer.alloc(4096);
    for (let i = 0; i < binary.length; i++) {
        binary[i] = (i * 7919 + (i >> 3)) & 0xff;
    }
    // Cut inside a string, after its opening quote.
    const cut = device.indexOf('"FriendlyName"="') + '"FriendlyName"="'.length + 2;
    const bigEndian = Buffer.alloc(2 + sample.length * 2);
    bigEndian.writeUInt16BE(0xfeff, 0);
    for (let i = 0; i < sample.length; i++) {
        bigEndian.writeUInt16BE(sample[i], 2 + i * 2);
    }
    const longLine = Buffer.from("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers]\r\n\"Long\"=\"" +
        "x".repeat(4194304) + "\"\r\n");
    return [
        ["binary.reg", binary],
        ["truncated.reg", Buffer.from(device.slice(0, cut), "latin1")],
        ["utf-16-big-endian.reg", bigEndian],
        ["long-line.reg", longLine],
    ];
}

module.exports.refused = refused;
