#!/usr/bin/python3
"""Tells the top-level windows of an X server their state as a window manager would, and
does nothing else: no frames, no moves, no stacking, no focus.

  window-states.py

Wine waits up to 2 s on hiding a window for a window manager to have marked it shown
(WM_STATE), so without one every close takes that long. This marks each window NormalState
when it is mapped and WithdrawnState when it is unmapped; where the windows are stays as the
programs put them. Prints "ready" once it follows the windows, and ends with the server.
"""

import sys

from Xlib import X, display, error

NORMAL_STATE = 1
WITHDRAWN_STATE = 0


def ignore(*_):
    """A window may be gone before its state is written: nothing is left to tell."""


def main():
    screen = display.Display()
    screen.set_error_handler(ignore)
    wm_state = screen.intern_atom("WM_STATE")
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    print("ready", flush=True)
    while True:
        event = screen.next_event()
        if event.type == X.MapNotify and not event.override:
            state = NORMAL_STATE
        elif event.type == X.UnmapNotify and event.event == root:
            state = WITHDRAWN_STATE
        else:
            continue
        event.window.change_property(wm_state, wm_state, 32, [state, X.NONE], onerror=ignore)
        screen.flush()


if __name__ == "__main__":
    try:
        main()
    except (error.ConnectionClosedError, KeyboardInterrupt):
        sys.exit(0)
