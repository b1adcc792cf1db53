#!/usr/bin/env bash
# Prints what Tavrino's start costs under Wine: from its launch until its window is shown
# with the table filled, against a minimal dialog of ours that shows the same table, both
# in the same private prefix on a virtual display, in turns; the time from a tap of Done to
# the program's end beside the minimal dialog's from its close; and the two program files'
# sizes. A benchmark, never a test: it prints figures and a verdict, and fails only when a
# program cannot be run.
#   tests/bench/wine/run.sh [--runs N] [FILE.reg...]
# The registry exports default to the sample device (tests/fixtures/sample-device.reg).
set -euo pipefail

root=$(cd "$(dirname "$0")/../../.." && pwd)
source "$root/scripts/build-trees.sh"
# Wine's start-up varies by some tens of milliseconds: the median needs many starts.
runs=40
case "${1:-}" in
--runs) runs=${2:-}; shift $(($# < 2 ? 1 : 2)) ;;
--runs=*) runs=${1#--runs=}; shift ;;
esac
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "tests/bench/wine/run.sh: --runs needs a number" >&2; exit 2; }
[[ $# -gt 0 ]] || set -- "$root/tests/fixtures/sample-device.reg"

"$root/scripts/install-deps.sh" run >&2
tree="$build/win32"
configure_tree win32 >&2
build_tree win32 --target tavrino tavrino-driver tavrino-minimal-dialog tavrino-start-timer >&2

environment="$tree/tests/e2e/e2e-environment.sh"
source "$root/scripts/wine/environment.sh" "$environment"
bash "$root/scripts/wine/make-prefix.sh" "$environment" >&2
minimal="$tree/tests/bench/wine/tavrino-minimal-dialog.exe"
timer="$tree/tests/bench/wine/tavrino-start-timer.exe"

source "$root/scripts/wine/wine-session.sh"
mkdir -p "$build"
work=$(mktemp -d "$build/bench-wine.XXXXXX")
finish() {
    end_wine_session
    rm -rf "$work"
}
trap finish EXIT
start_wine_session "$work" 640x480

# One server for the whole run, so that neither program pays for starting it.
wineserver -p
for file in "$@"; do
    wine reg import "$(winpath "$file")" >"$work/reg-import.log" 2>&1 ||
        fail "cannot import $file: $(cat "$work/reg-import.log")"
done

# The table Tavrino shows; the minimal dialog is given the same one to show.
driver run "$(winpath "$TAVRINO_EXE")" >"$work/exit.txt" &
program=$!
driver wait-window Tavrino 30000
driver list Tavrino 1000 | tr -d '\r' >"$work/table.txt"
driver post Tavrino 0x0111 1 0
wait "$program"
rows=$(($(wc -l <"$work/table.txt") - 1))

time_run() { # title post|tap command-line
    wine "$timer" "$1" "$rows" "$2" "$3" | tr -d '\r'
}
tavrino_line="\"$(winpath "$TAVRINO_EXE")\""
minimal_line="\"$(winpath "$minimal")\" \"$(winpath "$work/table.txt")\""
# The first run of each reads its file from disk; it is not counted.
time_run Tavrino tap "$tavrino_line" >/dev/null
time_run "Minimal dialog" post "$minimal_line" >/dev/null
: >"$work/tavrino.ms"
: >"$work/minimal.ms"
for ((run = 0; run < runs; run++)); do
    time_run Tavrino tap "$tavrino_line" >>"$work/tavrino.ms"
    time_run "Minimal dialog" post "$minimal_line" >>"$work/minimal.ms"
done

median() { # file column
    sort -g -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { printf "%.1f", v[int((NR + 1) / 2)] }'
}
least() { sort -g -k "$2" "$1" | awk -v c="$2" 'NR == 1 { printf "%.1f", $c }'; }
figure() { # label file column
    printf '  %-28s %8s ms  (least %s ms)\n' "$1" "$(median "$2" "$3")" "$(least "$2" "$3")"
}
tavrino_ms=$(median "$work/tavrino.ms" 1)
minimal_ms=$(median "$work/minimal.ms" 1)
ratio=$(awk -v a="$tavrino_ms" -v b="$minimal_ms" 'BEGIN { printf "%.2f", a / b }')
verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.2 ? "within" : "over") }')
echo "Start under Wine, launch to window shown with its $rows rows, median of $runs starts each:"
figure tavrino.exe "$work/tavrino.ms" 1
figure "minimal dialog" "$work/minimal.ms" 1
echo "  Tavrino / minimal: $ratio, $verdict the 1.2 aimed at"
echo "Close under Wine, to the program's end, median of $runs closes each:"
figure "tavrino.exe, Done tapped" "$work/tavrino.ms" 2
figure "minimal dialog, IDOK posted" "$work/minimal.ms" 2

# Both link the compiler's runtime statically, which brings its symbols and debugging
# sections along; stripped copies show the code and data alone.
strip_tool="${TAVRINO_OBJDUMP%objdump}strip"
size_line() { # label file
    local bytes stripped=""
    bytes=$(stat -c %s "$2")
    if [[ -x $strip_tool ]]; then
        "$strip_tool" -o "$work/stripped.exe" "$2"
        stripped=$(stat -c %s "$work/stripped.exe")
    fi
    printf '  %-28s %8d bytes, stripped %8s bytes\n' "$1" "$bytes" "$stripped"
    echo "$bytes ${stripped:-$bytes}" >>"$work/sizes.txt"
}
: >"$work/sizes.txt"
echo "Program files:"
size_line tavrino.exe "$TAVRINO_EXE"
size_line "minimal dialog" "$minimal"
awk 'NR == 1 { a = $1; as = $2 } NR == 2 { printf "  Tavrino / minimal: %.2f, stripped %.2f\n", a / $1, as / $2 }' \
    "$work/sizes.txt"
