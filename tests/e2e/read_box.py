#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads through AT-SPI what a screen reader would of the running program,
on any display server (nothing outside a Wayland compositor can read its
windows otherwise).

Arguments: the program's process id, then
  box SECONDS     waits for a box (an alert or dialog) to show and prints
                  "TITLE: TEXT / TEXT ..."; fails if none shows in time
  nobox SECONDS   fails if a box shows within that time
  notice SECONDS  waits for the notice balloon (an alert with nothing to
                  answer) and prints what it says
  active SECONDS  waits until the main window has the keyboard, so keys
                  sent next reach it; fails if it does not in time"""
import sys
import time

import pyatspi

from atspi_walk import pump, showing, walk

pid = int(sys.argv[1])
what = sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            yield from (w for w in app if w is not None and showing(w))


def answerable(window):
    return any(n.getRole() == pyatspi.ROLE_PUSH_BUTTON for n in walk(window))


def alerts():
    return [w for w in windows() if w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]


# A box waits for an answer; the notice balloon goes by itself.
def boxes():
    return [w for w in alerts() if answerable(w)]


def said(box):
    texts = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name and showing(n)]
    return "%s: %s" % (box.name, " / ".join(texts))


deadline = time.time() + seconds
if what in ("box", "nobox"):
    while time.time() < deadline:
        found = boxes()
        if found:
            print(said(found[0]))
            sys.exit(0 if what == "box" else 1)
        pump(100)
    if what == "box":
        sys.exit("FAIL: no box showed in %g s" % seconds)
    sys.exit(0)

if what == "active":
    while time.time() < deadline:
        for window in windows():
            if window.getState().contains(pyatspi.STATE_ACTIVE) and any(
                    n.getRole() == pyatspi.ROLE_SLIDER for n in walk(window)):
                sys.exit(0)
        pump(100)
    sys.exit("FAIL: the main window did not get the keyboard in %g s" % seconds)

if what == "notice":
    while time.time() < deadline:
        for alert in alerts():
            if not answerable(alert) and alert.name:
                print(alert.name)
                sys.exit(0)
        pump(100)
    sys.exit("FAIL: no notice showed in %g s" % seconds)

sys.exit("FAIL: what to read? %s" % what)
