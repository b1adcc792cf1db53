// The device's main window as the person's customer sees it: the program's own frame at the
// screen's size, and in its list the table's rows, each text cut to its column with "..." as
// the list control cuts it. The rows are a real table, the full texts read out.
"use strict";

const deviceScreen = (() => {
    // The font's size in each, and what of a column's width its text does not take (cut
    // texts as the program's list cuts them there); the texts' places are in page.css.
    const resolutions = {
        "240x320": { dpi: 96, font: 11, margin: 10 },
        "480x640": { dpi: 192, font: 21, margin: 8 },
    };
    // The columns keep 80 and 120 pixels at every resolution, as the program sets them.
    const columns = [80, 120];
    const measure = document.createElement("canvas").getContext("2d");

    function widthOf(text, metrics) {
        measure.font = metrics.font + "px TavrinoTahoma";
        return measure.measureText(text).width;
    }

    // The longest start of the text that fits with "..." after it, or the text when it fits.
    function fitted(text, room, metrics) {
        if (widthOf(text, metrics) <= room) {
            return text;
        }
        const units = [...text];
        let low = 0;
        let high = units.length;
        while (low < high) {
            const middle = Math.ceil((low + high) / 2);
            if (widthOf(units.slice(0, middle).join("") + "...", metrics) <= room) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return units.slice(0, low).join("") + "...";
    }

    function cell(tag, text, width, metrics) {
        const element = document.createElement(tag);
        const shown = document.createElement("span");
        shown.setAttribute("aria-hidden", "true");
        shown.textContent = fitted(text, width - metrics.margin, metrics);
        const full = document.createElement("span");
        full.className = "screen-reader";
        full.textContent = text;
        element.append(shown, full);
        return element;
    }

    // rows: [{ port, description }]; caption: what the table is of.
    function draw(rows, resolution, caption) {
        const metrics = resolutions[resolution];
        const frame = document.createElement("div");
        frame.className = "screen screen-" + metrics.dpi;
        const list = document.createElement("div");
        list.className = "screen-list";
        list.tabIndex = 0;
        list.setAttribute("role", "region");
        list.setAttribute("aria-label", caption);
        const table = document.createElement("table");
        const tableCaption = document.createElement("caption");
        tableCaption.className = "screen-reader";
        tableCaption.textContent = caption;
        const widths = document.createElement("colgroup");
        widths.innerHTML = columns.map((width) => `<col style="width: ${width}px">`).join("");
        const head = document.createElement("thead");
        head.className = "screen-reader";
        head.innerHTML = '<tr><th scope="col">Port</th><th scope="col">Description</th></tr>';
        const body = document.createElement("tbody");
        for (const row of rows) {
            const line = document.createElement("tr");
            line.append(cell("td", row.port, columns[0], metrics),
                cell("td", row.description, columns[1], metrics));
            body.append(line);
        }
        table.append(tableCaption, widths, head, body);
        list.append(table);
        frame.append(list);
        return frame;
    }

    return { draw, resolutions };
})();
