// The tool's choices as the page's controls set them, and as its command line spells them.
"use strict";

const choices = (() => {
    const byId = (id) => document.getElementById(id);
    const definesBody = byId("defines").querySelector("tbody");

    function addDefine(name, value) {
        const row = document.createElement("tr");
        const number = definesBody.rows.length + 1;
        row.innerHTML =
            `<td><input type="text" class="define-name" aria-label="Name ${number}" ` +
            `spellcheck="false" autocomplete="off"></td>` +
            `<td><input type="text" class="define-value" aria-label="Value ${number}" ` +
            `spellcheck="false" autocomplete="off"></td>` +
            `<td><button type="button" class="define-remove">Remove</button></td>`;
        row.querySelector(".define-name").value = name || "";
        row.querySelector(".define-value").value = value || "";
        row.querySelector(".define-remove").setAttribute("aria-label", `Remove define ${number}`);
        definesBody.append(row);
        return row;
    }

    function defines() {
        return [...definesBody.rows]
            .map((row) => ({ name: row.querySelector(".define-name").value.trim(),
                             value: row.querySelector(".define-value").value }))
            .filter((define) => define.name);
    }

    // What the tool is given before the files, in the order its manual lists them.
    function toolArguments() {
        const args = [];
        if (byId("order").value === "table") {
            args.push("--table");
        }
        if (byId("boot").checked) {
            args.push("--boot");
        }
        if (byId("ignore-active").checked) {
            args.push("--ignore-active");
        }
        for (const define of defines()) {
            args.push("--define", define.value ? `${define.name}=${define.value}` : define.name);
        }
        if (byId("source").value) {
            args.push("--source=" + byId("source").value);
        }
        if (byId("match").value) {
            args.push("--match=" + byId("match").value);
        }
        return args;
    }

    function quoted(argument) {
        return /^[A-Za-z0-9_@%+=:,./-]+$/.test(argument) ? argument
            : "'" + argument.replace(/'/g, "'\\''") + "'";
    }

    function commandLine(args) {
        return ["tavrino-scan", ...args].map(quoted).join(" ");
    }

    function watch(changed) {
        for (const id of ["order", "boot", "ignore-active", "source", "merge"]) {
            byId(id).addEventListener("change", changed);
        }
        byId("resolution").addEventListener("change", changed);
        let typing = 0;
        const typed = () => {
            clearTimeout(typing);
            typing = setTimeout(changed, 300);
        };
        byId("match").addEventListener("input", typed);
        definesBody.addEventListener("input", typed);
        definesBody.addEventListener("click", (event) => {
            if (event.target.classList.contains("define-remove")) {
                const row = event.target.closest("tr");
                const next = row.nextElementSibling || row.previousElementSibling;
                row.remove();
                (next ? next.querySelector(".define-name") : byId("add-define")).focus();
                changed();
            }
        });
        byId("add-define").addEventListener("click", () => {
            addDefine().querySelector(".define-name").focus();
        });
    }

    return {
        toolArguments, commandLine, watch, addDefine,
        merged: () => byId("merge").checked,
        resolution: () => byId("resolution").value,
    };
})();
