#!/usr/bin/env bash
# The manual as man shows it: no warning from the formatter, no line wider than 80 columns,
# the sections people look for, every option that --help lists, and the rules that the help
# leaves to it, and each limit as the constants that set it give it (LIMITS, a line each).
# Exits 77 (skipped) without man.
#   check-man-page.sh PROGRAM PAGE LIMITS
set -euo pipefail

program=$1
page=$2
limits=$3
if ! command -v man >/dev/null; then
    echo "man is not installed (scripts/install-deps.sh test)" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "the manual: $*" >&2
    failed=1
}

# ASCII, so that a column is a byte; and unwrapped, so that a phrase is on one line.
MANWIDTH=80 man --warnings -E ascii -l "$page" >"$work/page.txt" 2>"$work/warnings.txt"
MANWIDTH=1000 man -E ascii -l "$page" >"$work/unwrapped.txt"
if [ -s "$work/warnings.txt" ]; then
    fail "warnings: $(cat "$work/warnings.txt")"
fi
while IFS= read -r line; do
    fail "a line of ${#line} columns: $line"
done < <(grep -E '.{81}' "$work/page.txt" || true)

for section in NAME SYNOPSIS DESCRIPTION OPTIONS FORMATS "EXIT STATUS" ENVIRONMENT LIMITS \
    DIAGNOSTICS EXAMPLES; do
    grep -qx "$section" "$work/page.txt" || fail "no section $section"
done

"$program" --help >"$work/help.txt"
while IFS= read -r option; do
    grep -qF -- "$option" "$work/page.txt" || fail "no option $option"
done < <(grep -oE -- '(^|[ ,])--?[A-Za-z][a-z-]*' "$work/help.txt" | sed 's/^[ ,]//' | sort -u)

phrases=(
    # The boot
    'Drivers\BuiltIn' 'no-load flag 0x4' 'ascending Order' 'lowest free of 1 to 9, then 0'
    'Active keys already in the files' 'a bus, USB or an application' 'fails to start'
    # The device tools' files
    'no header' 'Windows-1252' 'multi_sz:' 'mui_sz:' 'IF NAME [= VALUE] [!] ... [ELSE] ... ENDIF'
    'ignore letter case' '#include "PATH"' '$(NAME)' 'environment' 'a warning on standard error'
    # Limits, environment, formats and examples
    'TMPDIR' '127 UTF-16 units' 'jsonl' 'RFC 4180'
    'a backslash stays one backslash' 'tavrino-scan --table device.reg' '--boot -D BOARD_ROOT='
    '| jq'
)
# Several devices' exports, and the Linux page's parts only.
phrases+=('--each --table exports/*.reg' "--match='COM[1-3]:'" 'SIGPIPE' '--bom')
for phrase in '%TEMP%' 'STATUS_CONTROL_C_EXIT' 'cmd.exe passes wildcards'; do
    if grep -qF -- "$phrase" "$work/unwrapped.txt"; then
        fail "the Windows part \"$phrase\""
    fi
done
mapfile -t -O "${#phrases[@]}" phrases <"$limits"
for phrase in "${phrases[@]}"; do
    grep -qF -- "$phrase" "$work/unwrapped.txt" || fail "no \"$phrase\""
done
exit $failed
