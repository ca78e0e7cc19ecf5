# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI readers of the end-to-end tests share: letting the
program's events arrive, and walking its tree of accessible objects."""
import pyatspi
from gi.repository import GLib


def pump(ms):
    """Lets the events the program sent arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(ms, loop.quit)
    loop.run()


def walk(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)
