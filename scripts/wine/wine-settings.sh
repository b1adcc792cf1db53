# shellcheck shell=bash
# The Wine settings every run of the harness and the benchmarks shares. Sourced.

export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko install prompts, and no desktop menu entries written by Wine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Never the user's display or prefix: each run sets its own.
unset DISPLAY WAYLAND_DISPLAY WINEPREFIX
