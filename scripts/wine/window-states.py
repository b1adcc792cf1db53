#!/usr/bin/python3
"""Tells the top-level windows of an X server their state as a window manager would, and
stacks a window with its pop-ups as one would: no frames, no moves, no focus.

  window-states.py

Wine waits up to 2 s on hiding a window for a window manager to have marked it shown
(WM_STATE), so without one every close takes that long. This marks each window NormalState
when it is mapped and WithdrawnState when it is unmapped; where the windows are stays as the
programs put them.

A window that Wine activates, by a click or by SetForegroundWindow, comes to the top with
the pop-ups it owns, which Wine keeps just above it. Wine restacks the pop-ups itself
(they are its own, override-redirect), but leaves a window that has pop-ups above it to the
window manager, so that without one the pop-ups float in front of the other programs'
windows while their owner stays behind; and it leaves a window that is clicked to the
window manager altogether. When a window or a pop-up that names it as its owner
(WM_TRANSIENT_FOR) is restacked, this puts the window just below the lowest of its shown
pop-ups, where Win32 keeps it; when a managed window is clicked, it raises the window and
then what it owns, as a window manager raises a window's group, and lets the click through.

Prints "ready" once it follows the windows, and ends with the server.
"""

import sys

from Xlib import X, Xatom, display, error

NORMAL_STATE = 1
WITHDRAWN_STATE = 0


def ignore(*_):
    """A window may be gone before its state is written: nothing is left to tell."""


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.display.set_error_handler(ignore)
        self.wm_state = self.display.intern_atom("WM_STATE")
        self.root = self.display.screen().root

    def mark(self, window, state):
        window.change_property(self.wm_state, self.wm_state, 32, [state, X.NONE],
                               onerror=ignore)

    def owner(self, window):
        """The window's owner's id, or None."""
        try:
            owner = window.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
        except error.XError:
            return None
        return owner.value[0] if owner and len(owner.value) else None

    def shown_stack(self):
        """The ids of the mapped top-level windows, bottom first."""
        shown = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    shown.append(window.id)
            except error.XError:
                continue
        return shown

    def owns(self, owner, wid):
        """Whether the window is owned by `owner`, directly or through its owners."""
        for _ in range(8):
            wid = self.owner(self.window(wid))
            if wid is None:
                return False
            if wid == owner:
                return True
        return False

    def window(self, wid):
        return self.display.create_resource_object("window", wid)

    def watch_clicks(self, window):
        window.grab_button(X.AnyButton, X.AnyModifier, True, X.ButtonPressMask, X.GrabModeSync,
                           X.GrabModeAsync, X.NONE, X.NONE, onerror=ignore)

    def raise_group(self, window):
        stack = self.shown_stack()
        window.configure(stack_mode=X.Above, onerror=ignore)
        for wid in stack:
            if wid != window.id and self.owns(window.id, wid):
                self.window(wid).configure(stack_mode=X.Above, onerror=ignore)

    def keep_below_popups(self, owner):
        """Puts the window just below the lowest of its shown pop-ups, where Win32 has it."""
        stack = self.shown_stack()
        if owner not in stack:
            return
        owned = [i for i, wid in enumerate(stack) if wid != owner and self.owns(owner, wid)]
        if not owned:
            return
        lowest = min(owned)
        if lowest > 0 and stack[lowest - 1] == owner:
            return
        self.window(owner).configure(sibling=self.window(stack[lowest]),
                                     stack_mode=X.Below, onerror=ignore)


def main():
    screen = Screen()
    screen.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.display.sync()
    print("ready", flush=True)
    while True:
        event = screen.display.next_event()
        if event.type == X.MapNotify and not event.override:
            screen.mark(event.window, NORMAL_STATE)
            screen.watch_clicks(event.window)
        elif event.type == X.ButtonPress:
            screen.raise_group(event.window)
            screen.display.allow_events(X.ReplayPointer, event.time)
        elif event.type == X.UnmapNotify and event.event == screen.root:
            screen.mark(event.window, WITHDRAWN_STATE)
        elif event.type == X.ConfigureNotify and event.event == screen.root:
            for owner in (screen.owner(event.window), event.window.id):
                if owner is not None:
                    screen.keep_below_popups(owner)
        screen.display.flush()


if __name__ == "__main__":
    try:
        main()
    except (error.ConnectionClosedError, KeyboardInterrupt):
        sys.exit(0)
