#!/usr/bin/env bash
# The real program when its standard output fails, in every format: into a full disk
# (/dev/full), with much output or little, it ends with 1 and says why; into a pipe whose
# reader went away it ends by SIGPIPE, with nothing on standard error, as the tools it is
# piped with do. Exits 77
# (skipped) without /dev/full, or when SIGPIPE was ignored before the test began.
#   write-failures.sh PROGRAM
set -euo pipefail

program=$1
if [ ! -w /dev/full ]; then
    echo "no /dev/full to write to" >&2
    exit 77
fi
# An ignored SIGPIPE stays ignored in every child: the pipe would then be an error like any.
if (($(("0x$(awk '/^SigIgn:/ { print $2 }' /proc/self/status)" >> 13 & 1)))); then
    echo "SIGPIPE is ignored here" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Ports enough that the output of each format is far more than a pipe holds.
registry=$work/ports.reg
{
    printf 'REGEDIT4\r\n'
    for ((i = 0; i < 20000; i++)); do
        printf '\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\%d]\r\n"Name"="COM%d:"\r\n' "$i" "$i"
    done
} >"$registry"
# One port: the output waits in the stream's buffer until the run's end writes it.
small=$work/port.reg
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\1]\r\n"Name"="COM1:"\r\n' >"$small"

failed=0
fail() {
    echo "$*" >&2
    failed=1
}

formats=("" "--verbose" "--format=json" "--format=jsonl" "--format=csv" "--table" "--export=-")
for format in "${formats[@]}"; do
    options=()
    [ -z "$format" ] || options=("$format")
    what="tavrino-scan ${options[*]}"

    for file in "$registry" "$small"; do
        status=0
        "$program" "${options[@]}" "$file" >/dev/full 2>"$work/err" || status=$?
        expected="tavrino-scan: cannot write standard output: No space left on device"
        [ "$status" -eq 1 ] || fail "$what $file >/dev/full: exit status $status, not 1"
        [ "$(cat "$work/err")" = "$expected" ] || fail "$what $file >/dev/full: $(cat "$work/err")"
    done

    # The reader ends at once; the program writes on into the closed pipe.
    set +e
    "$program" "${options[@]}" "$registry" 2>"$work/err" | true
    status=${PIPESTATUS[0]}
    set -e
    [ "$status" -eq $((128 + 13)) ] || fail "$what | true: exit status $status, not SIGPIPE's"
    [ ! -s "$work/err" ] || fail "$what | true: $(cat "$work/err")"
done
exit $failed
