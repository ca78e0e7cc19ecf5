#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# A style sheet as pages are written today, on the real clipboard: custom
# properties, oklch(), color-mix(), a relative colour, light-dark(), a
# layer and a dark-mode query. The paste takes the four colours Chromium
# paints for it; Copy Scheme
# as CSS in oklch() with custom properties, pasted back, gives them again,
# and the chosen format is kept in the settings file.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

start
main=$(wait_for_size 412 15) || fail "no main window"

cat >"$work/site.css" <<'SHEET'
:root {
  --brand: oklch(0.55 0.15 250);
  --bg: light-dark(#fbfaf7, #111);
}
@layer base { body { background: red; color: red } }
body { background: var(--bg); color: color-mix(in oklab, CanvasText 85%, var(--brand)) }
a { color: var(--brand) }
a:visited { color: oklch(from var(--brand) l c calc(h + 60)) }
@media (prefers-color-scheme: dark) { body { background: #000 } }
SHEET
xclip -selection clipboard <"$work/site.css"
sleep 0.3

xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key ctrl+v
sleep 0.5
got=$(copy_scheme_and_read_clipboard "$main")
want='BGCOLOR="#FBFAF7" TEXT="#000206" LINK="#0F74C5" VLINK="#8C54B2"'
[ "$got" = "$want" ] || fail "clipboard holds [$got], not [$want]"

# Options > CSS Format > oklch(), then Custom Properties, from the keyboard.
for item in o c; do
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key alt+o
    sleep 0.3
    xdotool key f
    sleep 0.3
    xdotool key "$item"
    sleep 0.3
done
xdotool key ctrl+shift+c
sleep 0.5
css=$(xclip -selection clipboard -o)
case "$css" in
:root\ \{\ --page-background:\ oklch\(*) ;;
*) fail "Copy Scheme as CSS wrote [$css]" ;;
esac
grep -q 'a:visited { color: var(--visited-link); }' <<<"$css" || fail "no rule uses the custom properties: [$css]"

# Something else on the strip, then the copied sheet pasted back.
printf 'BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' | xclip -selection clipboard
sleep 0.3
xdotool key ctrl+v
sleep 0.5
printf '%s' "$css" | xclip -selection clipboard
sleep 0.3
xdotool key ctrl+v
sleep 0.5
got=$(copy_scheme_and_read_clipboard "$main")
[ "$got" = "$want" ] || fail "the copied sheet pasted back as [$got], not [$want]"

"$here/close_window.py" "$main"
wait_exit 10 || fail "the close box did not end the program"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
grep -qx 'CssNotation=oklch' "$XDG_CONFIG_HOME/Huewise.ini" || fail "the CSS format was not kept"
grep -qx 'CssCustomProperties=1' "$XDG_CONFIG_HOME/Huewise.ini" || fail "custom properties were not kept"
echo "e2e: a modern style sheet pasted through the real clipboard gives the colours Chromium paints"
