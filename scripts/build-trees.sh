# shellcheck shell=bash
# The build trees of CMakePresets.json, each made in a folder of its name under the build
# folder: TAVRINO_BUILD, or the checkout's build/. Sourced by the scripts that build; sets
# $root to the checkout and $build to the build folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVRINO_BUILD:-$root/build}

configure_tree() { # tree [cmake options...]
    local tree="$1" options=()
    shift
    # The run command's test runs the tavrino-scan of the host tree beside this one.
    [[ $tree != win32 ]] || options=("-DTAVRINO_SCAN_TOOL=$build/host/tavrino-scan/tavrino-scan")
    # The packages carry the web tree's page, and the host tree tests it.
    [[ $tree != host && $tree != win32 ]] ||
        options+=("-DTAVRINO_SCAN_PAGE=$build/web/tavrino-scan/web/tavrino-scan.html")
    cmake -S "$root" --preset "$tree" -B "$build/$tree" "${options[@]}" "$@"
}

build_tree() { # tree [cmake --build options...]
    local tree="$1"
    shift
    cmake --build "$build/$tree" "$@"
}
