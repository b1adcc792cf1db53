#!/usr/bin/env bash
# The resources the program file holds, read by LLVM's object reader rather than ours:
# every resource by type, number and language against the expected inventory, and each
# one's bytes against the compiled resource file the build linked in.
#   check-resource-inventory.sh ENVIRONMENT_FILE

source "$(dirname "$0")/../../../scripts/wine/environment.sh" "$1"
source "$(dirname "$0")/../harness/case-lib.sh"
require_tool llvm-readobj llvm

CASE_WORK="$TAVRINO_E2E_WORK/program"
mkdir -p "$CASE_WORK"

# One line per resource: "<type number> <type name> <resource> language <language> <hex>".
# Reads both layouts of the dump: a program file's resource tree and a .res file's list.
resources() { # file
    llvm-readobj --coff-resources "$1" | awk '
        function id(text) {
            return match(text, /\(ID [0-9]+\)/) ? substr(text, RSTART + 4, RLENGTH - 5) : text
        }
        function value(text) { sub(/^[^:]*: */, "", text); sub(/ *\[$/, "", text); return text }
        /^ *Type: / || /^Resource type / { v = value($0); split(v, word, " "); type = id(v) " " word[1] }
        /^ *Name: / || /^Resource name / { name = id(value($0)) }
        /^ *Language: / || /^Language ID: / { language = id(value($0)) }
        /^ *Data:? \($/ { data = ""; inData = 1; next }
        inData && /^ *\)$/ { print type, name, "language", language, data; inData = 0; next }
        inData { line = $0; sub(/^ *[0-9A-F]+: /, "", line); sub(/ *\|.*$/, "", line)
                 gsub(/ /, "", line); data = data line }
    ' | sort -n -k1,1 -k3,3
}

resources "$TAVRINO_EXE" >"$CASE_WORK/program-resources.txt"
cut -d' ' -f1-5 "$CASE_WORK/program-resources.txt" >"$CASE_WORK/resource-inventory.txt"
expect_lines "$TAVRINO_E2E_SOURCE/expected/resource-inventory.txt" "$CASE_WORK/resource-inventory.txt"

resources "$TAVRINO_RES_FILE" >"$CASE_WORK/res-file-resources.txt"
if ! diff -q "$CASE_WORK/res-file-resources.txt" "$CASE_WORK/program-resources.txt" >/dev/null; then
    diff <(cut -c1-120 "$CASE_WORK/res-file-resources.txt") \
        <(cut -c1-120 "$CASE_WORK/program-resources.txt") >&2 || true
    fail "the program's resources differ from $TAVRINO_RES_FILE"
fi
echo "PASS"
