#!/usr/bin/env bash
# The checkout's shell scripts: shellcheck finds no warning in them (a file that is only
# sourced says its shell in a "# shellcheck shell=bash" line), a script that is run has a
# shebang and its run bit, a file that is only sourced neither.
#   check-scripts.sh SOURCE_DIR
set -euo pipefail

source_dir="$1"
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    echo "skipped: $source_dir is not a git checkout, whose files this check lists"
    exit 77
fi
command -v shellcheck >/dev/null || { echo "error: no shellcheck (scripts/install-deps.sh test)" >&2; exit 1; }

cd "$source_dir"
scripts=()
while IFS= read -r -d '' file; do
    [[ -f $file ]] || continue
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -Eq '^#!.*[/ ](ba)?sh$'; then
        scripts+=("$file")
    fi
done < <(git ls-files -z --cached --others --exclude-standard)
((${#scripts[@]} > 0)) || { echo "error: no scripts found in $source_dir" >&2; exit 1; }

status=0
shellcheck -x -S warning "${scripts[@]}" || status=1
for file in "${scripts[@]}"; do
    if head -n 1 "$file" | grep -q '^#!'; then
        [[ -x $file ]] || { echo "$file: a script with a shebang, but without the run bit"; status=1; }
    else
        [[ ! -x $file ]] || { echo "$file: sourced (no shebang), but with the run bit"; status=1; }
    fi
done
((status == 0)) && echo "${#scripts[@]} scripts checked"
exit "$status"
