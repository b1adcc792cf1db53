// Files as a person gives them: dropped (files or folders), chosen, or pasted. Each comes
// back as { path, file }: its path inside a folder dropped or chosen, else its name.
"use strict";

const inputs = (() => {
    function entryFiles(entry, folder) {
        if (entry.isFile) {
            return new Promise((resolve) => entry.file(
                (file) => resolve([{ path: folder + file.name, file }]), () => resolve([])));
        }
        const reader = entry.createReader();
        const all = [];
        return new Promise((resolve) => {
            // A folder's entries come a batch at a time, until an empty one.
            const next = () => reader.readEntries(async (batch) => {
                if (batch.length === 0) {
                    const nested = await Promise.all(
                        all.map((child) => entryFiles(child, folder + entry.name + "/")));
                    resolve(nested.flat());
                    return;
                }
                all.push(...batch);
                next();
            }, () => resolve([]));
            next();
        });
    }

    async function dropped(dataTransfer) {
        const entries = [...dataTransfer.items]
            .filter((item) => item.kind === "file")
            .map((item) => item.webkitGetAsEntry && item.webkitGetAsEntry());
        if (entries.length && entries.every(Boolean)) {
            const lists = await Promise.all(entries.map((entry) => entryFiles(entry, "")));
            return lists.flat().sort((a, b) => a.path.localeCompare(b.path));
        }
        return [...dataTransfer.files].map((file) => ({ path: file.name, file }));
    }

    function chosen(fileList) {
        return [...fileList].map((file) => ({ path: file.webkitRelativePath || file.name, file }));
    }

    // Drop on an element, also by keyboard-less dragging: the element shows it takes them.
    function dropTarget(element, take) {
        element.addEventListener("dragover", (event) => {
            event.preventDefault();
            element.classList.add("dragging");
        });
        element.addEventListener("dragleave", () => element.classList.remove("dragging"));
        element.addEventListener("drop", async (event) => {
            event.preventDefault();
            event.stopPropagation();
            element.classList.remove("dragging");
            take(await dropped(event.dataTransfer));
        });
    }

    // A button that opens a hidden file chooser.
    function chooser(button, input, take) {
        button.addEventListener("click", () => input.click());
        input.addEventListener("change", () => {
            const files = chosen(input.files);
            input.value = "";
            if (files.length) {
                take(files);
            }
        });
    }

    return { dropTarget, chooser };
})();
