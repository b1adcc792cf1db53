# shellcheck shell=bash
# What every script of a Wine session uses: Windows paths of this machine's files, the test
# tools under Wine, and how to stop. Sourced by environment.sh.

# The Windows path of a file of this machine: Wine shows the root as drive Z.
winpath() {
    local path
    path="$(realpath -m "$1")"
    printf 'Z:%s' "${path//\//\\}"
}

# Our test tools and the program under test, run under Wine.
driver() { wine "$TAVRINO_DRIVER" "$@"; }
probe() { wine "$TAVRINO_PROBE" "$@"; }

require_tool() { # tool debian-package
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "error: $1 is not installed (Debian package $2)" >&2
        exit 1
    fi
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
