#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# A close request (WM_DELETE_WINDOW, as a window manager sends it) at any
# moment of the first seconds after the main window appears ends the
# program, after the five-second hand-over and after a click on the splash,
# also while a hint balloon is up: the balloon is a window of its own, of the
# same class, that a lookup by class finds above the main window.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

for case in "timer 0.2" "timer 0.5" "timer 1" "timer 1.5" "timer 2" "timer 3" "click 0.2" "click 1.5"; do
    read -r handover delay <<<"$case"
    start
    splash=$(wait_for_size 310 10) || fail "no splash window"
    [ "$handover" = click ] && xdotool mousemove --window "$splash" 150 100 click 1
    main=$(wait_for_size 412 15) || fail "no main window"
    sleep "$delay"
    "$here/close_window.py" "$main"
    wait_exit 5 || fail "a close request $delay s after the hand-over ($handover) was ignored"
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status ($handover, $delay s)"; }
done

# Visible hint balloons: override-redirect windows of our class beside $1.
balloons() {
    for id in $(xdotool search --onlyvisible --class huewise 2>/dev/null); do
        [ "$id" != "$1" ] && xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && echo "$id"
    done
    return 0
}

for delay in 1.5 3; do
    start
    main=$(wait_for_size 412 15) || fail "no main window"
    # The pointer comes to rest on the BGColor caption of the bottom line,
    # below the menu bar, and its hint comes up.
    height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')
    xdotool mousemove --window "$main" 30 $((height - 320 + 304))
    sleep 0.1
    xdotool mousemove_relative 1 1
    for _ in $(seq 30); do [ -n "$(balloons "$main")" ] && break; sleep 0.1; done
    [ -n "$(balloons "$main")" ] || fail "no hint balloon came up"
    sleep "$delay"
    [ -n "$(balloons "$main")" ] || fail "the hint balloon went before the request"
    "$here/close_window.py" "$main"
    wait_exit 5 || fail "a close request with a hint balloon up ($delay s) was ignored"
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status (hint balloon, $delay s)"; }
done

echo "e2e: every early close request ended the program"
