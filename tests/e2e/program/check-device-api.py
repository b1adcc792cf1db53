#!/usr/bin/env python3
"""Every platform function the product code calls is one the device's libraries export.

Reads the undefined symbols of the product's objects, sets aside the compiler's own runtime
and our own code, and names each remaining function that none of the device's export
lists holds.
    check-device-api.py NM LISTS_FOLDER INPUTS_FILE
INPUTS_FILE names the product's libraries and objects, one a line.
"""

import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

DEVICE_LIBRARIES = ("coredll", "aygshell", "commctrl", "ole32", "inline")

# What the compiler brings along, on the device as here: C++ support, stack probes,
# libgcc's arithmetic helpers, and atexit, through which its start-up code runs the
# destructors of static objects.
COMPILER_RUNTIME = re.compile(
    r"""__cxa_\w+ | __gxx_personality\w* | _Unwind_\w+ | _?_chkstk\w* | _alloca | atexit
    | __[a-z]+(qi|hi|si|di|ti|sf|df|xf|tf|sc|dc|xc|tc)[0-9]?""",
    re.X,
)
# A C++ name in the global namespace, as a declaration without C linkage gives a platform
# function; every other C++ name is ours or the C++ runtime's.
GLOBAL_CXX_NAME = re.compile(r"_Z(\d+)")


def undecorate(symbol):
    """The C name behind an i686 symbol: _Name@N, __imp__Name@N, @Name@N, _name."""
    name = symbol[len("__imp_"):] if symbol.startswith("__imp_") else symbol
    if name[:1] in ("_", "@"):
        name = name[1:]
    return re.sub(r"@\d+$", "", name)


def read_symbols(nm, path):
    """(where, symbol, type) for each symbol of an object or of each member of an archive."""
    result = subprocess.run([nm, "-P", str(path)], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"FAIL: {nm} could not read {path}: {result.stderr.strip()}")
    where = path.name
    for line in result.stdout.splitlines():
        if line.endswith("]:"):
            where = Path(line[:-1]).name
            continue
        fields = line.split()
        if len(fields) >= 2:
            yield where, fields[0], fields[1]


def product_references(nm, inputs):
    """The product's undefined names, with where each is called, and its defined names."""
    called = defaultdict(set)
    defined = set()
    for path in inputs:
        for where, symbol, kind in read_symbols(nm, path):
            if kind == "U":
                called[undecorate(symbol)].add(where)
            elif kind.isupper():
                defined.add(undecorate(symbol))
    return called, defined


def platform_function(name, defined):
    """The platform function a reference names, or None for the runtime's and our own."""
    if name in defined or COMPILER_RUNTIME.fullmatch(name):
        return None
    if name.startswith("_Z"):
        match = GLOBAL_CXX_NAME.match(name)
        if not match:
            return None
        return name[match.end() : match.end() + int(match.group(1))]
    return name


def read_device_exports(folder):
    exports = {}
    for library in DEVICE_LIBRARIES:
        path = folder / f"{library}.txt"
        if not path.is_file():
            sys.exit(f"FAIL: no list of {library}'s exports at {path}")
        for name in path.read_text().split():
            exports.setdefault(name, library)
    return exports


def read_inputs(inputs_file):
    inputs = [Path(line) for line in Path(inputs_file).read_text().splitlines() if line.strip()]
    if not inputs:
        sys.exit(f"FAIL: {inputs_file} names no library")
    missing = [str(path) for path in inputs if not path.is_file()]
    if missing:
        sys.exit("FAIL: not built (build the product libraries first): " + " ".join(missing))
    return inputs


def main(nm, lists_folder, inputs_file):
    folder = Path(lists_folder)
    if not folder.is_dir():
        sys.exit(f"FAIL: no lists of the device's exports at {folder}")
    exports = read_device_exports(folder)
    called, defined = product_references(nm, read_inputs(inputs_file))

    functions = defaultdict(set)
    for name, places in called.items():
        function = platform_function(name, defined)
        if function:
            functions[function] |= places
    if not functions:
        print("FAIL: no platform function called at all; nothing was read")
        return 1

    missing = [name for name in sorted(functions) if name not in exports]
    for name in sorted(functions):
        print(f"  {name:32} {exports.get(name, 'NOT ON THE DEVICE')}")
    for name in missing:
        print(f"FAIL: {name} is in none of the device's libraries "
              f"(called in {', '.join(sorted(functions[name]))})")
    if missing:
        print(f"FAIL: {len(missing)} of {len(functions)} platform functions are not on the "
              f"device: {', '.join(missing)}")
        return 1
    print(f"{len(functions)} platform functions, all on the device")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
