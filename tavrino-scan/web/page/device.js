// One device on the page: its files, the picture of its screen, the detail of each port, and
// what the tool said, errors with their file and line.
"use strict";

const deviceView = (() => {
    const shownAtOnce = 1000;
    // The -v fields of each kind of port, as the tool names them.
    const driverFields = [["source", "source"], ["active key", "activeKey"],
        ["driver key", "driverKey"], ["Dll", "dll"], ["Prefix", "prefix"], ["Index", "index"],
        ["FriendlyName", "friendlyName"], ["Unimodem\\FriendlyName", "unimodemFriendlyName"]];
    const bluetoothFields = [["source", "source"], ["key", "key"], ["address", "address"],
        ["Channel", "channel"]];

    function element(tag, className, text) {
        const made = document.createElement(tag);
        if (className) {
            made.className = className;
        }
        if (text !== undefined) {
            made.textContent = text;
        }
        return made;
    }

    function messageList(title, className, entries) {
        const section = element("section", "messages " + className);
        section.append(element("h4", "", title));
        const list = element("ul");
        for (const entry of entries) {
            const item = element("li");
            if (entry.file) {
                item.append(element("code", "where", `${entry.file}:${entry.line}:`), " ");
            }
            item.append(entry.text);
            list.append(item);
        }
        section.append(list);
        return section;
    }

    function portDetail(port) {
        const item = element("li", "port");
        const heading = element("h4");
        heading.append(element("span", "port-name", port.port), " ",
            element("span", "port-description", port.description));
        const fields = element("dl");
        for (const [label, key] of port.source === "bluetooth" ? bluetoothFields : driverFields) {
            if (port[key] !== null && port[key] !== undefined) {
                fields.append(element("dt", "", label), element("dd", "", String(port[key])));
            }
        }
        item.append(heading, fields);
        return item;
    }

    function missingIncludes(view, found, actions) {
        const section = element("section", "messages missing");
        section.append(element("h4", "", "Included files the page does not have"));
        if (found.missing.length) {
            const list = element("ul");
            for (const missing of found.missing) {
                list.append(element("li", "", missing.path));
            }
            section.append(element("p", "",
                "Drop them here, or their folder, or choose them: each is placed where the " +
                "registry file looks for it, by its name and folders."), list);
        }
        for (const name of new Set(found.undefinedNames)) {
            section.append(element("p", "",
                `$(${name}) is not defined: add a define ${name} under Choices ` +
                "(any folder will do, the files are then asked for)."));
        }
        if (found.missing.length) {
            const buttons = element("div", "buttons");
            const files = element("button", "", "Choose the included files…");
            const folder = element("button", "", "Choose their folder…");
            files.type = folder.type = "button";
            buttons.append(files, folder);
            section.append(buttons);
            actions.chooseIncludes(files, folder, section, found.missing);
        }
        return section;
    }

    function render(view, device, resolution, actions) {
        view.replaceChildren();
        const names = device.files.map((file) => file.path).join(", ");
        const heading = element("h3", "device-name", names);
        heading.id = "device-" + device.id;
        view.setAttribute("aria-labelledby", heading.id);
        const remove = element("button", "remove", "Remove");
        remove.type = "button";
        remove.setAttribute("aria-label", "Remove " + names);
        remove.addEventListener("click", () => actions.remove(device));
        const top = element("div", "device-top");
        top.append(heading, remove);
        view.append(top);
        const result = device.result;
        if (!result) {
            view.append(element("p", "status", "Loading…"));
            return;
        }
        const found = result.found;
        const ports = result.ports || [];
        view.append(element("p", "status", result.status === 0
            ? `${ports.length} ${ports.length === 1 ? "port" : "ports"}: ` +
              actions.commandLine(device)
            : "The tool could not list the ports: " + actions.commandLine(device)));
        const columns = element("div", "device-columns");
        const picture = element("figure", "picture");
        const rows = ports.slice(0, device.shown || shownAtOnce);
        picture.append(deviceScreen.draw(rows, resolution, "Ports of " + names));
        picture.append(element("figcaption", "", `As the device shows them at ${resolution}` +
            (rows.length < ports.length ? `: the first ${rows.length} of ${ports.length}` : "")));
        if (rows.length < ports.length) {
            const more = element("button", "", `Show ${Math.min(shownAtOnce,
                ports.length - rows.length)} more`);
            more.type = "button";
            more.addEventListener("click", () => actions.showMore(device, shownAtOnce));
            picture.append(more);
        }
        const detail = element("div", "detail");
        if (found.errors.length) {
            detail.append(messageList("Errors", "errors", found.errors));
        }
        if (found.missing.length || found.undefinedNames.length) {
            detail.append(missingIncludes(view, found, actions));
        }
        if (found.warnings.length) {
            detail.append(messageList("Warnings", "warnings", found.warnings));
        }
        if (found.notes.length) {
            detail.append(messageList("Notes", "notes", found.notes));
        }
        if (result.status === 0 && ports.length === 0) {
            detail.append(element("p", "", "No port is listed."));
        } else if (result.status === 0) {
            detail.append(element("h4", "", "Each port"));
            const list = element("ul", "ports");
            list.append(...rows.map(portDetail));
            detail.append(list);
        }
        columns.append(picture, detail);
        view.append(columns);
        if (result.status === 0) {
            view.append(actions.downloads(device));
        }
    }

    return { render };
})();
