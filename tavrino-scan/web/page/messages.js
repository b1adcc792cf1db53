// What the tool said on standard error, sorted for the page: errors, warnings and notes in
// the tool's own words, and the includes that the page can ask the person for.
"use strict";

const messages = (() => {
    const fileLine = /^(.*?):(\d+): (warning: )?(.*)$/;
    const include = /^cannot include "(.*)": (.*)$/;
    const undefinedName = /^\$\((.*)\) is not defined$/;

    function folderOf(path) {
        const slash = path.lastIndexOf("/");
        return slash < 0 ? "" : path.slice(0, slash + 1);
    }

    // A path the reader tried, as the page's files lie: "a/./b/../c" is "a/c".
    function normalise(path) {
        const absolute = path.startsWith("/");
        const parts = [];
        for (const part of path.split("/")) {
            if (part === "..") {
                parts.pop();
            } else if (part && part !== ".") {
                parts.push(part);
            }
        }
        return (absolute ? "/" : "") + parts.join("/");
    }

    function sorted(errors, status) {
        const found = { errors: [], warnings: [], notes: [], missing: [], undefinedNames: [] };
        for (const line of errors.split("\n")) {
            if (!line || line === "Try 'tavrino-scan --help'.") {
                continue;
            }
            const located = fileLine.exec(line);
            if (located) {
                // The tool's words whole, "warning: " too.
                const entry = { file: located[1], line: Number(located[2]),
                                text: (located[3] || "") + located[4] };
                (located[3] ? found.warnings : found.errors).push(entry);
                const wanted = located[3] && include.exec(located[4]);
                if (wanted) {
                    const name = undefinedName.exec(wanted[2]);
                    if (name) {
                        found.undefinedNames.push(name[1]);
                    } else if (wanted[2] === "No such file or directory") {
                        const path = wanted[1].startsWith("/") ? wanted[1]
                            : folderOf(located[1]) + wanted[1];
                        found.missing.push({ asked: wanted[1], path: normalise(path) });
                    }
                }
            } else if (line.startsWith("tavrino-scan: ")) {
                // The tool's own: a note, unless the run failed.
                (status === 0 ? found.notes : found.errors).push({ text: line });
            } else {
                found.errors.push({ text: line });
            }
        }
        return found;
    }

    // The file given that best stands for a path the reader looked for: the same name, and
    // of those the one whose folders match most of the path's, in any letter case.
    function bestFor(path, files) {
        const wanted = path.toLowerCase().split("/").reverse();
        let best = null;
        let bestLength = 0;
        for (const file of files) {
            const parts = file.path.toLowerCase().split("/").reverse();
            let length = 0;
            while (length < parts.length && length < wanted.length &&
                   parts[length] === wanted[length]) {
                length++;
            }
            if (length > bestLength) {
                best = file;
                bestLength = length;
            }
        }
        return best;
    }

    return { sorted, bestFor };
})();
