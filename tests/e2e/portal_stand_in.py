# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for xdg-desktop-portal's Screenshot interface, as a
python-dbusmock template: PickColor as the portal documents it. The call
makes a request object at /org/freedesktop/portal/desktop/request/SENDER/TOKEN
(SENDER the caller's unique name without ':' and with '_' for '.', TOKEN the
handle_token option) and returns its path; the Response signal on that
object answers later, as a person picking would.

Parameters (-p, JSON): "mode" is one of
  pick    Response 0 with "color" (ddd), each channel 0 to 1
  cancel  Response 1, as when the person presses Escape
  error   the call fails with org.freedesktop.portal.Error.Failed
  silent  the request is made, and no Response ever comes
and "color" the colour a pick answers, [0.2, 0.4, 0.6] unless given.
The request object's Close is logged, as every call is."""

import dbus
from dbusmock import mockobject
from gi.repository import GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
MAIN_OBJ = "/org/freedesktop/portal/desktop"
MAIN_IFACE = "org.freedesktop.portal.Screenshot"
SYSTEM_BUS = False
REQUEST_IFACE = "org.freedesktop.portal.Request"
# As long as a person takes to click, and long enough that a caller which
# listened only after its call returned would miss nothing.
ANSWER_AFTER_MS = 300

settings = {}


def load(mock, parameters):
    settings["mode"] = parameters.get("mode", "pick")
    settings["color"] = parameters.get("color", [0.2, 0.4, 0.6])
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary({"version": dbus.UInt32(2)}, signature="sv"))


def respond(path):
    request = mockobject.objects[path]
    if settings["mode"] == "pick":
        red, green, blue = settings["color"]
        results = dbus.Dictionary(
            {"color": dbus.Struct((dbus.Double(red), dbus.Double(green), dbus.Double(blue)), signature="ddd")},
            signature="sv")
        request.EmitSignal(REQUEST_IFACE, "Response", "ua{sv}", [dbus.UInt32(0), results])
    else:
        request.EmitSignal(REQUEST_IFACE, "Response", "ua{sv}", [dbus.UInt32(1), dbus.Dictionary({}, signature="sv")])
    return False


@dbus.service.method(MAIN_IFACE, in_signature="sa{sv}", out_signature="o", sender_keyword="sender")
def PickColor(self, parent_window, options, sender=None):
    if settings["mode"] == "error":
        raise dbus.exceptions.DBusException("No backend can pick a colour here",
                                             name="org.freedesktop.portal.Error.Failed")
    token = str(options.get("handle_token", "t%d" % len(mockobject.objects)))
    path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
    self.AddObject(path, REQUEST_IFACE, {}, [("Close", "", "", "")])
    if settings["mode"] in ("pick", "cancel"):
        GLib.timeout_add(ANSWER_AFTER_MS, respond, path)
    return dbus.ObjectPath(path)
