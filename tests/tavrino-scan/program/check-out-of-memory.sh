#!/usr/bin/env bash
# tavrino-scan under ever less address space (ulimit -v): from the very first allocation it
# either runs, or ends with 1 and a message that it is out of memory ("tavrino-scan: out of
# memory", or the reader's for the file); below what the loader needs it cannot start at all
# (127). Never an abort.
#   check-out-of-memory.sh PROGRAM SAMPLE.reg SANITIZED
# A sanitized program reserves more address space than any limit here leaves: skipped (77).
set -uo pipefail

program=$1
sample=$2
if [ "$3" = ON ]; then
    echo "the program is built with sanitizers, which need more address space: skipped"
    exit 77
fi

err=$(mktemp)
trap 'rm -f "$err"' EXIT
failures=0
for limit in $(seq 3000 16 9000); do
    for arguments in "--version" "--table $sample"; do
        # shellcheck disable=SC2086 # the arguments are words
        (ulimit -v "$limit" && exec "$program" $arguments) >/dev/null 2>"$err"
        status=$?
        case $status in
        0 | 127) ;;
        1)
            if ! grep -qE '^(tavrino-scan|.*\.reg): out of memory' "$err"; then
                echo "limit $limit KiB, $arguments: status 1 with: $(cat "$err")"
                failures=$((failures + 1))
            fi
            ;;
        *)
            echo "limit $limit KiB, $arguments: status $status: $(head -c 200 "$err")"
            failures=$((failures + 1))
            ;;
        esac
    done
done
exit $((failures > 0))
