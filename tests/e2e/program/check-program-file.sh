#!/usr/bin/env bash
# The program file as a loader reads it: a 32-bit (PE32, i386) image for the GUI subsystem
# (or the console's) that imports only DLLs of Windows itself, with no DLL beside it.
#   check-program-file.sh ENVIRONMENT_FILE [PROGRAM.exe gui|console]
# Without a program, Tavrino's.

source "$(dirname "$0")/../../../scripts/wine/environment.sh" "$1"
source "$(dirname "$0")/../harness/case-lib.sh"
require_tool "$TAVRINO_OBJDUMP" binutils-mingw-w64-i686

program="${2:-$TAVRINO_EXE}"
subsystem="${3:-gui}"
headers="$("$TAVRINO_OBJDUMP" -p "$program")"
failures=0
expect() { # what pattern
    if ! grep -qE "$2" <<<"$headers"; then
        echo "FAIL: $1 (no line matching '$2')" >&2
        failures=$((failures + 1))
    fi
}
expect "a PE32 image for i386" 'file format pei-i386'
expect "the PE32 optional header" $'^Magic[ \t]+010b[ \t]+\\(PE32\\)'
if [[ $subsystem == console ]]; then
    expect "the console subsystem (3)" $'^Subsystem[ \t]+00000003[ \t]+\\(Windows CUI\\)'
else
    expect "the GUI subsystem (2)" $'^Subsystem[ \t]+00000002[ \t]+\\(Windows GUI\\)'
fi

# Windows' own DLLs are the ones a fresh Windows system folder holds; the compiler's
# runtime DLLs (libgcc_s_*, libstdc++-*, libwinpthread-*) are never among them.
system32="$PRISTINE_PREFIX/drive_c/windows/system32"
[[ -d $system32 ]] || { echo "FAIL: no system folder in $PRISTINE_PREFIX" >&2; exit 1; }
imports="$(sed -nE 's/^[[:space:]]*DLL Name: (.*)$/\1/p' <<<"$headers")"
[[ -n $imports ]] || { echo "FAIL: the program imports no DLL at all" >&2; failures=$((failures + 1)); }
while read -r dll; do
    [[ -z $dll ]] && continue
    if [[ ${dll,,} == lib* ]] || ! find "$system32" -maxdepth 1 -iname "$dll" | grep -q .; then
        echo "FAIL: imports $dll, which is not a DLL of Windows" >&2
        failures=$((failures + 1))
    else
        echo "imports $dll"
    fi
done <<<"$imports"

beside="$(find "$(dirname "$program")" -maxdepth 1 -iname '*.dll')"
if [[ -n $beside ]]; then
    echo "FAIL: DLLs beside the program: $beside" >&2
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
