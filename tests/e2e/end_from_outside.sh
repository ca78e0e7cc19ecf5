#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# Ending the program from outside (SIGTERM, SIGHUP, SIGINT, as a desktop
# session ends it) closes it as the close box does: the settings file is
# written, no box is shown, and it exits with status 0 within a second,
# also while a box or dialog is open; what that box would have done is not
# done.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

settings=$XDG_CONFIG_HOME/Huewise.ini
mkdir -p "$XDG_CONFIG_HOME"

# Sends the signal and waits for the end: status 0, within a second.
end_with() { # signal, what is open
    local started elapsed
    started=$(date +%s%N)
    kill "-$1" "$app_pid"
    wait_exit 5 || fail "SIG$1 during $2 did not end the program"
    elapsed=$((($(date +%s%N) - started) / 1000000))
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status after SIG$1 during $2"; }
    echo "SIG$1 during $2: $elapsed ms"
    [ "$elapsed" -lt 1000 ] || fail "SIG$1 during $2 took $elapsed ms"
}

# A visible window of the program besides the main one: a box or a dialog.
wait_for_modal() { # main window
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            [ "$id" != "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# The main window with red at its end for the background: BGCOLOR=FF0000.
start_and_change() {
    rm -rf "$settings"
    start
    main=$(wait_for_size 412 15) || fail "no main window"
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key Tab
    sleep 0.2
    xdotool key End
    sleep 0.3
}

kept_change() { # what ended it
    grep -qx 'BGCOLOR=FF0000' "$settings" 2>/dev/null || fail "$1 lost the scheme: $(cat "$settings" 2>&1)"
}

for signal in TERM HUP INT; do
    start_and_change
    end_with "$signal" "the main window"
    kept_change "SIG$signal"
done

# In the splash, before the hand-over: the settings as loaded are written.
rm -f "$settings"
start
wait_for_size 310 10 >/dev/null || fail "no splash window"
end_with TERM "the splash"
[ "$(grep -c '^[A-Za-z]*=' "$settings")" -eq 9 ] || fail "SIGTERM in the splash did not write the settings"

# The error box of a stored value the reader rejects, at start-up.
printf '[Colors]\nTEXT=zzzzzz\n' >"$settings"
start
wait_for_size 412 15 >/dev/null || true
xdotool search --onlyvisible --name '^Huewise32$' >/dev/null || fail "no start-up error box"
end_with TERM "the start-up error box"
grep -q '^SaveSettings=1$' "$settings" || fail "SIGTERM at the start-up error box did not write the settings"

# The colour dialog, opened from the bare part of the preview tile.
start_and_change
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')
xdotool mousemove --window "$main" 42 $((height - 320 + 152)) click 1
wait_for_modal "$main" >/dev/null || fail "no colour dialog"
end_with TERM "the colour dialog"
kept_change "SIGTERM at the colour dialog"

# File, Save As with a name typed in: the file is not written.
start_and_change
xdotool key alt+f
sleep 0.3
xdotool key a
dialog=$(wait_for_modal "$main") || fail "no file dialog"
sleep 0.5
xdotool type --delay 20 "$work/never.clr"
end_with TERM "the file dialog"
kept_change "SIGTERM at the file dialog"
[ ! -e "$work/never.clr" ] || fail "the file dialog wrote its file as the program ended"

# Edit, Copy Background asks first; the clipboard keeps what it had.
printf 'before' | xclip -selection clipboard -i -quiet 2>/dev/null &
clip_pid=$!
start_and_change
xdotool key alt+e
sleep 0.3
xdotool key b
wait_for_modal "$main" >/dev/null || fail "no copy confirmation"
end_with TERM "the copy confirmation"
kept_change "SIGTERM at the copy confirmation"
[ "$(xclip -selection clipboard -o 2>/dev/null)" = before ] || fail "the copy confirmation copied as the program ended"
kill "$clip_pid" 2>/dev/null || true

# A settings file that cannot be written: the failure goes to stderr, not a box.
rm -f "$settings"
mkdir "$settings"
start
wait_for_size 412 15 >/dev/null || fail "no main window"
end_with TERM "a failing write"
grep -q 'Unable to write to Huewise.ini' "$work/app.log" || fail "the failed write was not reported on stderr"
[ -z "$(ls -A "$settings")" ] || fail "the folder in the settings file's place changed"

echo "e2e: SIGTERM, SIGHUP, SIGINT kept the scheme, with and without a box open, and ended at once"
