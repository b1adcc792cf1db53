#!/usr/bin/python3
"""Writes tavrino-scan.html: the page, its style and scripts, the worker with the tool's module,
the device's face and the program's frames, all in one file that opens from the disk.

build-page.py PAGE-FOLDER MODULE.js FACE.ttf FRAME-96.png FRAME-192.png VERSION OUTPUT
"""
import base64
import io
import logging
import re
import sys

from fontTools import subset
from PIL import Image

# The page's scripts in the order each needs the ones before.
SCRIPTS = ["tool.js", "messages.js", "inputs.js", "screen.js", "choices.js", "device.js",
           "main.js"]
# The list's client area below its headings in each screenshot, where the page puts its rows.
ROWS = {96: (10, 48, 236, 243), 192: (16, 84, 470, 465)}


def face(path):
    """The device's face, the characters of Latin-1 and the ellipsis, as WOFF2."""
    # Its tables of other tools' own are left out, which it would tell each time.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    options = subset.Options()
    options.flavor = "woff2"
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [0x2026])
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return base64.b64encode(out.getvalue()).decode()


def frame(path, dpi):
    """The program's window from its screenshot, its list's rows left white."""
    image = Image.open(path).convert("RGB")
    left, top, right, bottom = ROWS[dpi]
    image.paste((255, 255, 255), (left, top, right, bottom))
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return base64.b64encode(out.getvalue()).decode()


def inline_script(text, name):
    # Inside a script element these would end it or change how it is read.
    if re.search(r"</script|<!--", text, re.IGNORECASE):
        sys.exit(f"build-page.py: {name} holds </script or <!--, which a page cannot inline")
    return text


def main(folder, module, face_path, frame96, frame192, version, output):
    read = lambda name: open(f"{folder}/{name}", encoding="utf-8").read()
    style = (read("page.css").replace("@FACE@", face(face_path))
             .replace("@FRAME96@", frame(frame96, 96))
             .replace("@FRAME192@", frame(frame192, 192)))
    script = "(() => {\n" + "\n".join(read(name) for name in SCRIPTS) + "\n})();"
    worker = open(module, encoding="utf-8").read() + "\n" + read("worker.js")
    parts = {"@VERSION@": version, "@STYLE@": style,
             "@WORKER@": inline_script(worker, "the worker"),
             "@SCRIPT@": inline_script(script, "the script")}
    # Each placeholder of the template filled once, never one inside what another brought.
    pieces = re.split("(" + "|".join(parts) + ")", read("page.html"))
    page = "".join(parts.get(piece, piece) for piece in pieces)
    with open(output, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    main(*sys.argv[1:])
