#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program through AT-SPI as a screen reader does.

Argument: the program's process id. Walks the main window and checks every
control a reader stops at has a name and the right role; moves the sliders
through the Value interface and checks the read-outs and the preview follow;
pastes a scheme put on the real clipboard and checks the preview's
description names the new colours. Prints what was announced."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_walk import pump, showing, walk

pid = int(sys.argv[1])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def find_main_window():
    deadline = time.time() + 20
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            for window in app:
                if window is None or not showing(window):
                    continue
                if any(n.getRole() == pyatspi.ROLE_SLIDER for n in walk(window)):
                    return window
        pump(200)
    return None


window = find_main_window()
if window is None:
    sys.exit("FAIL: the main window never showed up on the accessibility bus")


def by_name(name):
    for node in walk(window):
        if node.name == name and showing(node):
            return node
    return None


# Every control a reader stops at has a name.
stops = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_TEXT,
         pyatspi.ROLE_ENTRY, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE,
         pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_CHECK_BOX}
counted = 0
for node in walk(window):
    if showing(node) and node.getRole() in stops:
        counted += 1
        check(node.name.strip() != "", "a %s without a name" % node.getRoleName())
check(counted >= 30, "only %d controls found" % counted)

expected_roles = {
    "Red level": pyatspi.ROLE_SLIDER,
    "Green level": pyatspi.ROLE_SLIDER,
    "Blue level": pyatspi.ROLE_SLIDER,
    "Copy scheme": pyatspi.ROLE_PUSH_BUTTON,
    "Paste scheme": pyatspi.ROLE_PUSH_BUTTON,
    "Colour dialog": pyatspi.ROLE_PUSH_BUTTON,
    "Help": pyatspi.ROLE_PUSH_BUTTON,
    "Quit": pyatspi.ROLE_PUSH_BUTTON,
    "Pick from screen": pyatspi.ROLE_PUSH_BUTTON,
    "Red hexadecimal": pyatspi.ROLE_TEXT,
    "Green decimal": pyatspi.ROLE_TEXT,
    "Preview": pyatspi.ROLE_IMAGE,
    "BGColor": pyatspi.ROLE_RADIO_BUTTON,
    "Background #000000": pyatspi.ROLE_LABEL,
    "Tool bar": pyatspi.ROLE_TOOL_BAR,
}
for name, role in expected_roles.items():
    node = by_name(name)
    check(node is not None, "no control named %r" % name)
    if node is not None:
        check(node.getRole() == role, "%r is a %s" % (name, node.getRoleName()))

heard = []


def on_event(event):
    """Keeps what a reader would say: the event, whose it is and the new text."""
    source = event.source
    if source is None or not showing(source):
        return
    if event.type.endswith("accessible-value") or event.type == "object:value-changed":
        said = str(source.queryValue().currentValue)
    elif event.type.endswith("accessible-description"):
        said = source.description
    else:
        said = source.name
    heard.append((event.type, "%s %s" % (source.name, source.getRoleName()), said))


pyatspi.Registry.registerEventListener(on_event, "object:property-change", "object:value-changed")
pump(300)


def text_of(name):
    return by_name(name).queryText().getText(0, -1)


def announced(kind):
    print(kind + ":")
    for event in heard:
        print("  %s | %s | %s" % event)


# A slider set through the Value interface moves like a person's drag.
red = by_name("Red level").queryValue()
check(red.currentValue == 0, "Red level reads %s, not 0" % red.currentValue)
check((red.minimumValue, red.maximumValue) == (0, 255), "Red level range %s..%s" % (red.minimumValue, red.maximumValue))
heard.clear()
red.currentValue = 128
pump(500)
check(by_name("Red level").queryValue().currentValue == 128, "Red level did not move to 128")
check(text_of("Red hexadecimal") == "80", "hex box shows %r" % text_of("Red hexadecimal"))
check(text_of("Red decimal") == "128", "decimal box shows %r" % text_of("Red decimal"))
preview = by_name("Preview")
check(preview.description.startswith("Background dark red #800000, "), "preview says %r" % preview.description)
check(any(t.endswith("accessible-value") or t == "object:value-changed" for t, n, _ in heard if n == "Red level slider"),
      "no value change heard for Red level")
check(any(t.endswith("accessible-description") and n == "Preview image" and said.startswith("Background dark red")
          for t, n, said in heard), "no description change heard for the preview")
announced("slider set to 128")

# Paste through the real clipboard, with the button a reader presses.
heard.clear()
subprocess.run(["xclip", "-selection", "clipboard"], check=True,
               input=b'<body bgcolor="#FFFFE0" text="#102030" link="#0000EE" vlink="#551A8B">')
pump(300)
by_name("Paste scheme").queryAction().doAction(0)
pump(800)
want = ("Background light yellow #FFFFE0, text dark blue #102030, link blue #0000EE, "
        "visited link purple #551A8B.")
check(by_name("Preview").description == want, "after the paste the preview says %r" % by_name("Preview").description)
check(any(t.endswith("accessible-description") and n == "Preview image" and said == want for t, n, said in heard),
      "no description change heard for the paste")
check(by_name("Background #FFFFE0") is not None, "the strip does not name the pasted background")
check(by_name("Red level").queryValue().currentValue == 0xFF, "the sliders did not take the pasted background")
announced("paste")

if failures:
    sys.exit(1)

try:
    by_name("Quit").queryAction().doAction(0)
except GLib.Error:
    pass  # the program may end before it answers
print("e2e accessibility: %d named controls" % counted)
