#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the X clipboard and never answers a request for it, as a hung
program would; prints "ready" once it owns it, and runs until killed."""
from Xlib import X, display

d = display.Display()
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
window.set_selection_owner(d.intern_atom("CLIPBOARD"), X.CurrentTime)
d.sync()
print("ready", flush=True)
while True:
    d.next_event()  # requests are read and dropped
