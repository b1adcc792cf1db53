#!/usr/bin/env bash
# The part of a case that may run out of time: its registry import and its steps. Runs
# inside run-case.sh, which has set up the prefix, the display and the paths.
#   case-body.sh CASE_FILE

set -euo pipefail
source "$(dirname "$0")/case-lib.sh"

REGISTRY=""
# shellcheck source=/dev/null
source "$1"
if [[ -n $REGISTRY ]]; then
    import_registry "$REGISTRY"
fi
run_case
echo "PASS"
