#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# Pick from Screen on X11 with no desktop portal: the program's own picker,
# driven with the real pointer and keys. A window of known colours stands
# beside the main window: a click takes its colour, an arrow key moves to
# the neighbouring column of another colour and Enter takes that, Shift
# and an arrow move ten, Escape and a right click take nothing, Ctrl+Z
# takes a pick back whole. Then again at 200 %, where the device pixels
# of two neighbouring columns are still told apart. The scheme is read back
# through the clipboard each time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# A bus that can start no portal, whatever the machine has installed.
if [ -z "${HUEWISE_SESSION_BUS:-}" ]; then
    HUEWISE_SESSION_BUS=1 exec dbus-run-session --config-file="$here/private_session_bus.conf" -- "$0" "$@"
fi
. "$here/lib.sh"

ground='3366CC' line='CC3300' further='22AA44'
convert -size 200x120 "xc:#$ground" -fill "#$line" -draw 'line 100,0 100,119' \
    -fill "#$further" -draw 'line 110,0 110,119' "$work/target.png"
display_pid=
trap '[ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null; cleanup' EXIT

# The screen's colour at a pixel, RRGGBB.
pixel() { # x y
    import -window root -depth 8 -crop "1x1+$1+$2" txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'
}
# The first column of a colour on a row of the screen, from x0 on.
column_of() { # colour x0 y width
    import -window root -depth 8 -crop "$4x1+$2+$3" txt:- |
        awk -F'[,:]' -v c="#$1" -v x0="$2" '!found && $0 ~ c {print x0 + $1; found = 1}'
}

show_target() { # x y
    display -geometry "+$1+$2" -title pick-target "$work/target.png" >/dev/null 2>&1 &
    display_pid=$!
    for _ in $(seq 50); do xdotool search --onlyvisible --name pick-target >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
}

main_window() {
    main=$(wait_for_size "$1" 15) || { cat "$work/app.log" >&2; fail "no main window"; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    menu=$((HEIGHT - $2))
}
at() { # client x, client y
    xdotool mousemove --sync $((X + $1)) $((Y + menu + $2))
}
# Something else on the clipboard first, so a copy that did not happen
# cannot pass for one that did.
scheme() {
    printf 'not copied' | xclip -selection clipboard
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key ctrl+c
    sleep 0.4
    xclip -selection clipboard -o
}
expect_scheme() { # what, expected
    local got
    got=$(scheme)
    [ "$got" = "$2" ] || fail "$1: the scheme reads [$got], not [$2]"
    echo "  $1: $got"
}
picker_up() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Pick from Screen$' >/dev/null 2>&1 && { sleep 0.3; return 0; }
        sleep 0.1
    done
    fail "no picker came up"
}
pick_with_keys() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key ctrl+shift+p
    picker_up
}

start
main_window 412 320
show_target 500 300
# Where the target's columns stand on the screen.
row=$((300 + 30))
line_x=$(column_of "$line" 480 "$row" 260)
further_x=$(column_of "$further" 480 "$row" 260)
[ -n "$line_x" ] && [ -n "$further_x" ] || fail "the target window is not on the screen"
[ $((further_x - line_x)) -eq 10 ] || fail "the target's columns are not ten apart"

start_scheme=$(scheme)
echo "  start: $start_scheme"

# A click on the target with the tool-bar button's picker: the background.
at $((127 + 12)) $((1 + 12))
xdotool click 1
picker_up
# The picker shows the screen as it was, and a magnifier beside the pointer.
xdotool mousemove --sync $((line_x - 30)) "$row"
sleep 0.3
[ "$(pixel $((line_x + 30)) "$row")" = "$ground" ] || fail "the picker does not show the screen as it was"
xdotool click 1
sleep 0.5
after_click="BGCOLOR=\"#$ground\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\""
expect_scheme "click on the target" "$after_click"

# Text: the pointer left of the line, Right onto it, Enter.
at $((288 + 8 + 6)) $((184 + 37 + 8))
xdotool click 1
pick_with_keys
xdotool mousemove --sync $((line_x - 1)) "$row"
sleep 0.2
xdotool key Right
sleep 0.4
# The magnifier's marked centre shows the pixel the key reached.
# Its cells are 8 pixels inside a 2-pixel edge, 20 pixels from the pointer.
centre=$(pixel $((line_x + 20 + 2 + 7 * 8 + 4)) $((row + 20 + 2 + 7 * 8 + 4)))
[ "$centre" = "$line" ] || fail "the magnifier's centre shows $centre, not the line's $line"
xdotool key Return
sleep 0.5
after_nudge="BGCOLOR=\"#$ground\" TEXT=\"#$line\" LINK=\"#008080\" VLINK=\"#00FFFF\""
expect_scheme "Right onto the line, Enter" "$after_nudge"

# Link, from the Edit menu: Shift+Right moves ten, onto the further line.
at $((288 + 8 + 6)) $((184 + 57 + 8))
xdotool click 1
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+e
sleep 0.3
xdotool key i
picker_up
xdotool mousemove --sync "$line_x" "$row"
sleep 0.2
xdotool key shift+Right
sleep 0.2
xdotool key Return
sleep 0.5
after_ten="BGCOLOR=\"#$ground\" TEXT=\"#$line\" LINK=\"#$further\" VLINK=\"#00FFFF\""
expect_scheme "Shift+Right ten pixels, Enter" "$after_ten"

# Escape and a right click take nothing.
pick_with_keys
xdotool mousemove --sync "$line_x" "$row"
xdotool key Escape
sleep 0.5
expect_scheme "Escape" "$after_ten"
pick_with_keys
xdotool mousemove --sync "$further_x" "$row"
xdotool click 3
sleep 0.5
expect_scheme "right click" "$after_ten"

# One pick, one step.
xdotool key ctrl+z
expect_scheme "Ctrl+Z after the last pick" "$after_nudge"

grep -q 'picking through the desktop portal: org.freedesktop.DBus.Error.ServiceUnknown' "$work/app.log" ||
    { cat "$work/app.log" >&2; fail "the portal was not asked first"; }
xdotool key ctrl+q
wait_exit 10 || fail "Ctrl+Q did not end the program"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
kill "$display_pid" 2>/dev/null || true
wait "$display_pid" 2>/dev/null || true
display_pid=

# At 200 %: columns of two colours in turn, one device pixel each.
odd='AA2266' even='11CC88'
convert -size 40x40 "xc:#$even" -fill "#$odd" \
    -draw "$(for x in $(seq 1 2 39); do printf 'line %d,0 %d,39 ' "$x" "$x"; done)" "$work/target.png"
rm -f "$XDG_CONFIG_HOME/Huewise.ini"
QT_SCALE_FACTOR=2 start
main_window 824 640
show_target 900 600
row=620
first_even=$(column_of "$even" 880 "$row" 80)
[ -n "$first_even" ] || fail "the striped target is not on the screen"
pick_with_keys
# The odd column beside it: a whole device-independent pixel is two.
xdotool mousemove --sync $((first_even + 11)) "$row"
sleep 0.2
xdotool click 1
sleep 0.5
expect_scheme "200 %, click on an odd device pixel" "BGCOLOR=\"#$odd\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\""
pick_with_keys
xdotool mousemove --sync $((first_even + 11)) "$row"
sleep 0.2
xdotool key Right
sleep 0.2
xdotool key Return
sleep 0.5
expect_scheme "200 %, Right to the even device pixel" "BGCOLOR=\"#$even\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\""

xdotool key ctrl+q
wait_exit 10 || fail "Ctrl+Q did not end the program at 200 %"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
echo "e2e: picked from the screen on X11 with the pointer, the arrow keys and Enter, at 100 % and 200 %"
