#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# Pick from Screen on Wayland, through a stand-in desktop portal on a bus
# of the test's own (portal_stand_in.py, a python-dbusmock template of
# the documented PickColor request and Response signal): a pick, a cancel,
# a portal error, no portal at all, and a portal that never answers.
#
# The program runs as a Wayland client of Weston, with no X display of its
# own. Weston draws into a window on a private Xvfb rather than headless:
# a headless Weston has no seat, so no keyboard and no clipboard ("Missing
# a seat"), and the keys and the clipboard are what this test goes by.
# Keys reach the program through Weston's seat (xdotool on the Xvfb), the
# scheme comes back through the Wayland clipboard (Ctrl+C, then wl-paste),
# and the boxes are read through AT-SPI, as a screen reader reads them.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# A bus that can start no portal: only the stand-in answers, when it runs.
if [ -z "${HUEWISE_SESSION_BUS:-}" ]; then
    HUEWISE_SESSION_BUS=1 exec dbus-run-session --config-file="$here/private_session_bus.conf" -- "$0" "$@"
fi
. "$here/lib.sh"

command -v weston >/dev/null || fail "weston is missing (make deps installs it)"
command -v wl-paste >/dev/null || fail "wl-paste is missing (make deps installs wl-clipboard)"
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || fail "python-dbusmock is missing (make deps installs python3-dbusmock)"

launcher_pid= weston_pid= portal_pid=
stop() { # pid
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
trap 'stop "$portal_pid"; [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null; stop "$weston_pid"; stop "$launcher_pid"; cleanup' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done

socket=huewise-pick
weston --backend=x11-backend.so --use-pixman --socket="$socket" --idle-time=0 \
    --width=1000 --height=740 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }
# Keys go to the window under the pointer, Weston's, and Weston gives them
# to the program.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
compositor=
for _ in $(seq 100); do
    compositor=$(xdotool search --classname '^weston-1$' 2>/dev/null | head -1) || true
    [ -n "$compositor" ] && viewable "$compositor" && break
    sleep 0.1
done
[ -n "$compositor" ] && viewable "$compositor" || fail "no Weston window on the Xvfb"
# Entering it is what hands Weston the keyboard, once it is ready for it.
sleep 1
xdotool mousemove 1010 750 mousemove 500 370

# Qt's Wayland plugin keeps every clipboard source it hands the compositor
# (one wl_data_source and its QMimeData per copy) until the process ends,
# and the sanitizer's quick unwinder cannot see its frames to suppress them
# by library; the picking code is leak-checked by the X11 and window tests.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" >"$work/app.log" 2>&1 &
app_pid=$!

# Keys for the main window, once it has the keyboard: wl-paste takes it
# for a moment to read the clipboard, and a box closing gives it back
# only when Weston gets round to it.
keys() {
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the program ended"; }
    /usr/bin/python3 "$here/read_box.py" "$app_pid" active 10 || fail "keys for the main window: $*"
    xdotool key "$@"
}
copied() {
    sleep 0.4
    WAYLAND_DISPLAY=$socket timeout 5 wl-paste --no-newline 2>/dev/null || true
}
# Something else on the clipboard first, so a copy that did not happen
# cannot pass for one that did.
scheme() {
    WAYLAND_DISPLAY=$socket wl-copy -- "not copied"
    keys ctrl+c
    copied
}
expect_scheme() { # what, expected
    local got
    got=$(scheme)
    [ "$got" = "$2" ] || fail "$1: the scheme reads [$got], not [$2]"
}
pick() { keys ctrl+shift+p; }
box() { /usr/bin/python3 "$here/read_box.py" "$app_pid" box "$1" || { tail -5 "$work/app.log" >&2; return 1; }; }
no_box() { /usr/bin/python3 "$here/read_box.py" "$app_pid" nobox "$1" >/dev/null || fail "$2 brought up a box"; }

start_portal() { # mode
    /usr/bin/python3 -m dbusmock --template "$here/portal_stand_in.py" -l "$work/portal-$1.log" \
        -p "{\"mode\": \"$1\"}" >"$work/portal-$1.out" 2>&1 &
    portal_pid=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
            org.freedesktop.DBus.Properties.Get string:org.freedesktop.portal.Screenshot string:version \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    cat "$work/portal-$1.out" >&2
    fail "the stand-in portal did not start"
}
stop_portal() {
    stop "$portal_pid"
    portal_pid=
}

# The splash hands over to the main window by itself: keys and clipboard
# reads together while the splash is up can leave this nested Weston
# giving no client any key from then on.
designed='BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"'
/usr/bin/python3 "$here/read_box.py" "$app_pid" active 30 || { cat "$work/app.log" >&2; fail "no main window on Wayland"; }
expect_scheme "the start" "$designed"

message='Picking from the screen needs xdg-desktop-portal with a backend for your desktop'
report() { echo "  $1"; }

# No portal at all: the message, and nothing changes.
pick
said=$(box 10) || fail "no portal: no message"
[[ $said == *"$message"* ]] || fail "no portal: the box says [$said]"
report "no portal: $said"
xdotool key Return
no_box 1 "closing the message" || true
expect_scheme "no portal" "$designed"
grep -q 'picking through the desktop portal: org.freedesktop.DBus.Error.ServiceUnknown' "$work/app.log" ||
    fail "no portal: the log does not say why"
report "no portal: $(grep -m1 'picking through the desktop portal' "$work/app.log")"

# A pick: the colour goes to the background, with no box on the way.
start_portal pick
pick
# The balloon goes by itself after a few seconds: read while it shows.
announced=$(/usr/bin/python3 "$here/read_box.py" "$app_pid" notice 10) || fail "pick: no notice"
[[ $announced == "Picked blue #336699 for the background." ]] || fail "pick: the notice says [$announced]"
no_box 1.5 "a pick"
picked='BGCOLOR="#336699" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"'
expect_scheme "pick" "$picked"
grep -q 'PickColor "" {.handle_token.: .huewise[0-9]*.}' "$work/portal-pick.log" ||
    { cat "$work/portal-pick.log" >&2; fail "pick: the call did not carry a handle token and no parent"; }
report "pick: $(sed -n 's/^[0-9. ]*//p' "$work/portal-pick.log" | grep -m1 PickColor)"
report "pick: scheme $(scheme)"
report "pick: announced \"$announced\""
stop_portal

# A cancel at the portal: nothing changes, nothing else comes up.
start_portal cancel
pick
no_box 1.5 "a cancel"
expect_scheme "cancel" "$picked"
report "cancel: scheme $(scheme)"
stop_portal

# A portal error: on Wayland nothing else can pick, so the message.
start_portal error
pick
said=$(box 10) || fail "portal error: no message"
[[ $said == *"$message"* ]] || fail "portal error: the box says [$said]"
report "portal error: $said"
xdotool key Return
sleep 0.5
expect_scheme "portal error" "$picked"
grep -q 'picking through the desktop portal: org.freedesktop.portal.Error.Failed: No backend' "$work/app.log" ||
    fail "portal error: the log does not name the error"
report "portal error: $(grep 'portal.Error.Failed' "$work/app.log" | tail -1)"
stop_portal

# A portal that never answers: a box to cancel with, the program alive.
start_portal silent
pick
said=$(box 10) || fail "silent portal: no box to cancel with"
[[ $said == *"Waiting for the desktop's colour picker."* ]] || fail "silent portal: the box says [$said]"
report "silent portal: $said"
xdotool key Escape
sleep 0.5
/usr/bin/python3 "$here/read_box.py" "$app_pid" nobox 0.5 >/dev/null || fail "silent portal: Escape left the box"
grep -q '^[0-9. ]*Close$' "$work/portal-silent.log" ||
    { cat "$work/portal-silent.log" >&2; fail "silent portal: the request was not closed"; }
report "silent portal: after Escape the portal saw $(grep -c '^[0-9. ]*Close$' "$work/portal-silent.log") Close"
expect_scheme "silent portal, cancelled" "$picked"
report "silent portal: scheme $(scheme)"
stop_portal

# One pick, one step; the program ends cleanly.
keys ctrl+z
expect_scheme "Ctrl+Z" "$designed"
keys ctrl+q
wait_exit 10 || fail "Ctrl+Q did not end the program on Wayland"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
echo "e2e: picked through a stand-in portal on Wayland: a pick, a cancel, an error, no portal, no answer"
