#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# Undo and redo in the real program with the real mouse and keyboard: a
# slider dragged, a scheme pasted and a value typed are three steps; Ctrl+Z
# takes them back one by one and Ctrl+Shift+Z and Ctrl+Y do them again, as
# the scheme read back through the clipboard shows each time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

start
main=$(wait_for_size 412 15) || fail "no main window"
xdotool windowfocus --sync "$main" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$main")"
# The client area starts under the menu bar.
menu=$((HEIGHT - 320))
at() { # client x, client y
    xdotool mousemove --sync $((X + $1)) $((Y + menu + $2))
}
scheme() {
    xdotool key ctrl+c
    sleep 0.4
    xclip -selection clipboard -o
}
expect_scheme() { # what, expected
    local got
    got=$(scheme)
    [ "$got" = "$2" ] || fail "$1: the scheme reads [$got], not [$2]"
}

start_scheme=$(scheme)
# The red bar's thumb rests just right of its left arrow at level 0.
at 94 204
xdotool mousedown 1
for dx in 10 20 30 40; do at $((94 + dx)) 204; sleep 0.05; done
xdotool mouseup 1
sleep 0.3
dragged=$(scheme)
[ "$dragged" != "$start_scheme" ] || fail "the drag changed nothing"

printf '%s' 'TEXT="#102030"' | xclip -selection clipboard
sleep 0.3
xdotool key ctrl+v
sleep 0.3
pasted=$(scheme)
[ "$pasted" = "${dragged/TEXT=\"#FFFFFF\"/TEXT=\"#102030\"}" ] || fail "the paste gave [$pasted]"

at 213 236
xdotool click 1
sleep 0.2
xdotool type 7f
xdotool key Return
sleep 0.3
typed=$(scheme)
[ "$typed" != "$pasted" ] || fail "the typed value changed nothing"

xdotool key ctrl+z
expect_scheme "one Ctrl+Z" "$pasted"
xdotool key ctrl+z
expect_scheme "two Ctrl+Z" "$dragged"
xdotool key ctrl+z
expect_scheme "three Ctrl+Z" "$start_scheme"
xdotool key ctrl+shift+z
expect_scheme "one Ctrl+Shift+Z" "$dragged"
xdotool key ctrl+shift+z
expect_scheme "two Ctrl+Shift+Z" "$pasted"
xdotool key ctrl+y
expect_scheme "Ctrl+Y" "$typed"

xdotool key ctrl+q
wait_exit 10 || fail "Ctrl+Q did not end the program"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
echo "e2e: drag, paste and typed value undone and redone with Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y"
