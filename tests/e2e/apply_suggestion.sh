#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program repairs its own start scheme from the Edit menu, with the
# Contrast window never opened: the links that fail become the nearest that
# pass, the background and text stay, and another program reads the result
# back through the clipboard. Then Ctrl+Shift+A does the same for a pasted
# scheme.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

start
main=$(wait_for_size 412 15) || fail "no main window"
xdotool windowfocus --sync "$main" 2>/dev/null || true

# Edit, Apply Suggested Colors, from the keyboard.
xdotool key alt+e
sleep 0.3
xdotool key a
sleep 0.5
got=$(copy_scheme_and_read_clipboard "$main")
want='BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008281" VLINK="#05A5AE"'
[ "$got" = "$want" ] || fail "Edit, Apply Suggested Colors gave [$got], not [$want]"

# A browser's own colours: links 3:1 from black text they are not.
printf '%s' '<body bgcolor="#FFFFFF" text="#000000" link="#0000EE" vlink="#551A8B">' | xclip -selection clipboard
sleep 0.3
xdotool key ctrl+v
sleep 0.3
xdotool key ctrl+shift+a
sleep 0.5
got=$(copy_scheme_and_read_clipboard "$main")
want='BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#0338FE" VLINK="#6E42A7"'
[ "$got" = "$want" ] || fail "Ctrl+Shift+A gave [$got], not [$want]"

xdotool key ctrl+q
wait_exit 10 || fail "Ctrl+Q did not end the program"
grep -qi '^Link=0338FE' "$XDG_CONFIG_HOME/Huewise.ini" || fail "the applied scheme was not kept"
echo "e2e: Edit, Apply Suggested Colors and Ctrl+Shift+A repair the scheme; the clipboard carries it out"
