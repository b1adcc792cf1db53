#!/usr/bin/env python3
"""The README as a newcomer follows it: every path and link it and the documents it points
to name is in the checkout, every command it shows exists, and its tavrino-scan examples
run.

  check-readme.py SOURCE_DIR TAVRINO_SCAN

A line of the README's indented blocks, or a quoted span with arguments, is a command when it
starts with a checkout script (which must be there and executable), with tavrino-scan (run in the
checkout with the TAVRINO_SCAN given, its exit status 0 and some output), with cmake or
ctest (whose --preset names a preset of CMakePresets.json), or with a program on PATH.
Paths under build/ are what a build makes, and are not looked for.
"""
import glob
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

PROGRAMS = ("sudo", "cmake", "ctest", "dpkg", "apt-get", "man", "tavrino-scan")
# The README and the documents it points to.
DOCUMENTS = ("README.md", "docs/DESIGN.md", "tests/TESTING.md", "tests/bench/README.md")
TOP_FOLDERS = ("app/", "cmake/", "docs/", "platform/", "ports/", "res/", "tests/", "scripts/", "engine/", "tavrino-scan/",
               ".ci/")


def code_lines(text):
    """The lines of the indented blocks: commands, or output shown after one."""
    return [line[4:] for line in text.splitlines() if line.startswith("    ")]


def named_paths(text, folder):
    """The paths a document names, from the checkout's top: its links' from its own folder,
    the others' from the top."""
    paths = [os.path.normpath(os.path.join(folder, link))
             for link in re.findall(r"\]\(([^)#]+)\)", text) if "://" not in link]
    for quoted in re.findall(r"`([^`]+)`", text):
        paths += [word for word in quoted.split() if word.startswith(TOP_FOLDERS)]
    for line in code_lines(text):
        paths += [word for word in line.split() if word.startswith(TOP_FOLDERS)]
    return sorted(set(path.rstrip(".,;:") for path in paths))


def missing_paths(source):
    for document in DOCUMENTS:
        with open(os.path.join(source, document), encoding="utf-8") as file:
            text = file.read()
        for path in named_paths(text, os.path.dirname(document)):
            if not path.startswith("build/") and not glob.glob(os.path.join(source, path)):
                yield f"{document} names {path}, which the checkout does not hold"


def presets(source):
    with open(os.path.join(source, "CMakePresets.json"), encoding="utf-8") as file:
        document = json.load(file)
    return {kind: {preset["name"] for preset in document.get(kind, [])}
            for kind in ("configurePresets", "buildPresets", "testPresets")}


def check_preset(words, known):
    if "--preset" not in words:
        return None
    name = words[words.index("--preset") + 1]
    kind = ("testPresets" if words[0] == "ctest" else
            "buildPresets" if "--build" in words else "configurePresets")
    return None if name in known[kind] else f"no {kind[:-1]} '{name}' in CMakePresets.json"


def run_scan(line, source, scan):
    folder = os.path.dirname(os.path.abspath(scan))
    environment = dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"])
    if os.path.basename(scan) != "tavrino-scan":
        return f"the tool given is not named tavrino-scan: {scan}"
    result = subprocess.run(["bash", "-o", "pipefail", "-c", line], cwd=source,
                            env=environment, capture_output=True, text=True, timeout=60)
    if result.returncode != 0 or not result.stdout.strip():
        return f"exit status {result.returncode}, output {result.stdout!r}, " \
               f"errors {result.stderr.strip()!r}"
    return None


def check_command(line, source, scan, known):
    words = shlex.split(line, comments=True)
    if words and words[0] == "sudo":
        words = words[1:]
    if not words:
        return None
    program = words[0]
    if program.startswith(TOP_FOLDERS):
        path = os.path.join(source, program)
        return None if os.access(path, os.X_OK) else "not an executable script of the checkout"
    if program == "tavrino-scan":
        return run_scan(line, source, scan)
    if program in ("cmake", "ctest"):
        return check_preset(words, known)
    return None if shutil.which(program) else f"no program '{program}' on PATH"


def is_command(line, in_block):
    """A line of a block that is not output shown, or a quoted span of a program and its
    arguments."""
    words = line.split()
    if not words or line.startswith(" "):
        return False
    program = words[0] in PROGRAMS or words[0].startswith(TOP_FOLDERS)
    return program and (in_block or len(words) > 1)


def main(arguments):
    if len(arguments) != 2:
        sys.exit("usage: check-readme.py SOURCE_DIR TAVRINO_SCAN")
    source, scan = arguments
    with open(os.path.join(source, "README.md"), encoding="utf-8") as file:
        text = file.read()
    problems = list(missing_paths(source))
    known = presets(source)
    commands = [line for line in code_lines(text) if is_command(line, True)]
    commands += [span for span in re.findall(r"`([^`]+)`", text) if is_command(span, False)]
    for line in commands:
        problem = check_command(line, source, scan, known)
        if problem:
            problems.append(f"README.md: {line}: {problem}")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"{len(commands)} commands and the paths of {len(DOCUMENTS)} documents checked")


if __name__ == "__main__":
    main(sys.argv[1:])
