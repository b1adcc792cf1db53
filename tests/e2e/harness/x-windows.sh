# shellcheck shell=bash
# The programs' windows as the X server holds them: Wine gives each top-level window an X
# window named by its title. Sourced by the cases that look there.

# "left top right bottom" of the visible top-level window with exactly this title, or
# nothing.
x_rect() { # title
    local id
    id="$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)"
    [[ -n $id ]] || return 0
    xdotool getwindowgeometry --shell "$id" | awk -F= '{ v[$1] = $2 }
        END { print v["X"], v["Y"], v["X"] + v["WIDTH"], v["Y"] + v["HEIGHT"] }'
}

# The names of the visible top-level windows, one a line, from the bottom of the stack to
# its top (xwininfo lists them from the top).
x_stack() {
    local visible
    visible="$(xdotool search --onlyvisible --name '' | xargs -r printf '0x%x\n')"
    xwininfo -root -children | awk -v visible="$visible" '
        BEGIN { split(visible, ids, "\n"); for (i in ids) shown[ids[i]] = 1 }
        $1 ~ /^0x/ && ($1 in shown) && match($0, /"[^"]*"/) { print substr($0, RSTART + 1, RLENGTH - 2) }' |
        tac
}

# The topmost visible window named UPPER lies above the topmost one named LOWER; the
# server may take some tenths of a second to show what the programs did.
expect_above() { # what upper-title lower-title
    local stack _
    for _ in $(seq 50); do
        stack="$(x_stack)"
        awk -v upper="$2" -v lower="$3" '$0 == upper { u = NR } $0 == lower { l = NR }
            END { exit !(u && l && u > l) }' <<<"$stack" && return 0
        sleep 0.1
    done
    fail "$1: \"$2\" is not above \"$3\" in the stack (bottom to top): $(paste -sd '|' <<<"$stack")"
}

# What a window manager has told the visible window of this title: Normal, Withdrawn or
# nothing at all.
x_wm_state() { # title
    local id
    id="$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)"
    [[ -n $id ]] || { echo "not shown"; return 0; }
    xprop -id "$id" WM_STATE | sed -n 's/^[[:space:]]*window state: //p' | grep . || echo none
}

expect_wm_state() { # what title state
    local state _
    for _ in $(seq 50); do
        state="$(x_wm_state "$2")"
        [[ $state == "$3" ]] && return 0
        sleep 0.1
    done
    fail "$1: the window manager's state of \"$2\" is '$state', not '$3'"
}
