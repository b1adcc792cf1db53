#!/usr/bin/env bash
# Every C++ file of the checkout is as the checked-in .clang-format writes it; names each one
# that is not.
#   check-format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null ||
    { echo "error: no clang-format (scripts/install-deps.sh test)" >&2; exit 1; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "skipped: the checkout is not a git clone"; exit 77; }

status=0
while IFS= read -r -d '' file; do
    if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "$file: not as .clang-format writes it (clang-format -i $file)"
        status=1
    fi
done < <(git ls-files -z -- '*.h' '*.cpp')
exit "$status"
