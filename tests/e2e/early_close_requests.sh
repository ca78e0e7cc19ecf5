#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# A close request (WM_DELETE_WINDOW, as a window manager sends it) at any
# moment of the first seconds after the main window appears ends the
# program, after the five-second hand-over and after a click on the splash.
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

echo "e2e: every early close request ended the program"
