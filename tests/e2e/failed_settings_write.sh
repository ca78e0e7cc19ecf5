#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file that cannot be written (a folder stands where it belongs):
# Exit, the Quit button and the close box each show the error box once, and
# after OK the program ends with status 0; the folder is left as it was.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

settings=$XDG_CONFIG_HOME/Huewise.ini
mkdir -p "$settings"

error_boxes() {
    xdotool search --onlyvisible --name '^Huewise32$' 2>/dev/null || true
}

for way in exit quit close-box; do
    start
    main=$(wait_for_size 412 15) || fail "no main window"
    case $way in
    exit)
        xdotool windowfocus --sync "$main" 2>/dev/null || true
        xdotool key alt+f
        sleep 0.3
        xdotool key x
        ;;
    quit)
        # The Quit button sits at 102, 1 on the client area, under the menu bar.
        height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')
        xdotool mousemove --window "$main" 113 $((height - 320 + 13)) click 1
        ;;
    close-box) "$here/close_window.py" "$main" ;;
    esac
    box=
    for _ in $(seq 50); do
        box=$(error_boxes | head -1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "$way: no error box"
    [ "$(error_boxes | wc -l)" -eq 1 ] || fail "$way: more than one error box"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    wait_exit 5 || fail "$way: the program kept running after the error box"
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "$way: exit status $status"; }
    [ -d "$settings" ] && [ -z "$(ls -A "$settings")" ] || fail "$way: the folder in the settings file's place changed"
done

echo "e2e: an unwritable settings file was reported once by every way out, and the program ended"
