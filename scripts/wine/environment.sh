# shellcheck shell=bash
# Sourced by every script of a Wine session (the run command, the end-to-end cases, the
# benchmarks): the build's paths and the Wine settings every run shares.
# $1 is the environment file the build wrote (paths of the programs under test and tools).

set -euo pipefail

set -a
# shellcheck source=/dev/null
source "$1"
set +a

source "$(dirname "${BASH_SOURCE[0]}")/wine-settings.sh"

# shellcheck disable=SC2034 # the scripts that source this file use it
PRISTINE_PREFIX="$TAVRINO_E2E_WORK/pristine-prefix"

source "$(dirname "${BASH_SOURCE[0]}")/wine-lib.sh"
