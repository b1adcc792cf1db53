#!/usr/bin/env python3
"""Writes a registry whose descriptions hold what a terminal would act on, and the rows the
run command prints for it: each control character as \\xNN, each unseen formatting character
(bidi, zero-width, line separators) as \\uXXXX, a backslash as it is, a description longer
than 1,023 units whole.

  control-characters.py REGISTRY.reg EXPECTED-ROWS.txt"""

import sys

# (description, as the run command prints it)
DESCRIPTIONS = [
    ("\x1b[31mRed\x1b[0m cable", r"\x1B[31mRed\x1B[0m cable"),
    ("\x1b]0;Title\x07Modem", r"\x1B]0;Title\x07Modem"),
    ("Back\x08\x08space", r"Back\x08\x08space"),
    ("Line one\r\nLine two", r"Line one\x0D\x0ALine two"),
    ("C:\\Drivers\\serial.dll\tTab \x7fDEL \x85NEL \x9bCSI",
     r"C:\Drivers\serial.dll\x09Tab \x7FDEL \x85NEL \x9BCSI"),
    # What reorders or hides text, or looks like a second row.
    ("Modem \u202e1MOC\u202c \u2066x\u2069", r"Modem \u202E1MOC\u202C \u2066x\u2069"),
    ("Zero\u200bwidth\u200d joiner\ufeff", r"Zero\u200Bwidth\u200D joiner\uFEFF"),
    ("One\u2028COM9:\tSecond\u2029", r"One\u2028COM9:\x09Second\u2029"),
]
LONG = "".join("%07d," % i for i in range(250))  # 2,000 units, numbered: a cut shows


def registry():
    lines = ["Windows Registry Editor Version 5.00", ""]
    texts = [text for text, _ in DESCRIPTIONS] + [LONG]
    for number, text in enumerate(texts, 1):
        data = (text + "\0").encode("utf-16-le")
        lines += [
            f"[HKEY_LOCAL_MACHINE\\Drivers\\Active\\{number:02d}]",
            f'"Name"="COM{number}:"',
            f'"Key"="Drivers\\\\Text{number}"',
            "",
            f"[HKEY_LOCAL_MACHINE\\Drivers\\Text{number}]",
            '"FriendlyName"=hex(1):' + ",".join("%02x" % byte for byte in data),
            "",
        ]
    return b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le")


def main(registry_file, rows_file):
    with open(registry_file, "wb") as f:
        f.write(registry())
    shown = [printed for _, printed in DESCRIPTIONS] + [LONG]
    with open(rows_file, "w", encoding="utf-8") as f:
        for number, printed in enumerate(shown, 1):
            f.write(f"  COM{number}:\t{printed}\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
