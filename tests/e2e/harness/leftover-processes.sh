#!/usr/bin/env bash
# Lists the processes still running in a Wine prefix: every Wine process, the server
# included, carries the prefix in its environment. Run it without WINEPREFIX set, so that
# it does not find itself.
#   leftover-processes.sh PREFIX

set -uo pipefail
prefix="$1"
for entry in /proc/[0-9]*; do
    pid="${entry#/proc/}"
    [[ $pid == "$$" ]] && continue
    if tr "\0" "\n" 2>/dev/null <"$entry/environ" | grep -qxF "WINEPREFIX=$prefix"; then
        echo "$pid $(tr "\0" " " 2>/dev/null <"$entry/cmdline")"
    fi
done
