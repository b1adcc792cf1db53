# shellcheck shell=bash
# Sourced by the harness scripts: the build's paths and the Wine settings every run shares.
# $1 is the environment file the build wrote (paths of the programs under test and tools).

set -euo pipefail

set -a
# shellcheck source=/dev/null
source "$1"
set +a

source "$(dirname "${BASH_SOURCE[0]}")/wine-settings.sh"

# shellcheck disable=SC2034 # the scripts that source this file use it
PRISTINE_PREFIX="$TAVRINO_E2E_WORK/pristine-prefix"

# The steps the cases are written in, require_tool among them.
source "$(dirname "${BASH_SOURCE[0]}")/case-lib.sh"
