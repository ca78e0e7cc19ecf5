#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# The colour dialog and the file dialogs leave Qt's shared QtProject.conf
# as the program found it, by the close box and by SIGTERM: absent stays
# absent, an existing one keeps its bytes. Nothing of Qt's is left behind,
# and what a kill left goes at the next start.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

mkdir -p "$XDG_CONFIG_HOME"
shared=$XDG_CONFIG_HOME/QtProject.conf

# A visible window of the program besides the main one: a box or a dialog.
modal_window() { # main window
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$id" != "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}
wait_for_modal() { # main window
    for _ in $(seq 50); do modal_window "$1" && return 0; sleep 0.1; done
    return 1
}
wait_modal_gone() { # main window
    for _ in $(seq 50); do modal_window "$1" >/dev/null || return 0; sleep 0.1; done
    return 1
}

# File, Save As from the keyboard, once the box before has let go of it.
open_save_as() { # main window
    sleep 0.5
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key alt+f
    sleep 0.3
    xdotool key a
    wait_for_modal "$1"
}

# The colour dialog from the preview tile, OK; then File, Save As with a name.
use_dialogs() { # main window, colour file
    local height
    height=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x//p')
    xdotool mousemove --window "$1" 42 $((height - 320 + 152)) click 1
    dialog=$(wait_for_modal "$1") || fail "no colour dialog"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Return
    wait_modal_gone "$1" || fail "the colour dialog stayed"
    open_save_as "$1" >/dev/null || fail "no file dialog"
    sleep 0.5
    xdotool type --delay 20 "$2"
    sleep 0.3
    xdotool key Return
    # The name field's completer may take the first Return.
    sleep 0.5
    modal_window "$1" >/dev/null && xdotool key Return
    wait_modal_gone "$1" || fail "the file dialog stayed"
    [ -s "$2" ] || fail "Save As wrote no colour file"
}

nothing_left() {
    [ -z "$(find "$work" "${TMPDIR:-/tmp}" -maxdepth 1 -name 'huewise-qt-*' -user "$(id -u)" 2>/dev/null)" ] ||
        fail "$1 left Qt's private settings behind"
}

# No shared file: none after the close box.
rm -f "$shared"
start
main=$(wait_for_size 412 15) || fail "no main window"
use_dialogs "$main" "$work/first.clr"
"$here/close_window.py" "$main"
wait_exit 10 || fail "the close box did not end the program"
[ "$status" -eq 0 ] || fail "exit status $status"
[ ! -e "$shared" ] || { cat "$shared" >&2; fail "QtProject.conf was created"; }
nothing_left "the close box"

# The user's own file: byte for byte the same after SIGTERM with a dialog open.
printf '; mine\n[FileDialog]\nlastVisited=file:///\n\n[Qt]\ncustomColors\\0=4278190335\n' >"$shared"
cp "$shared" "$work/shared.before"
start
main=$(wait_for_size 412 15) || fail "no main window"
use_dialogs "$main" "$work/second.clr"
open_save_as "$main" >/dev/null || fail "no second file dialog"
kill -TERM "$app_pid"
wait_exit 5 || fail "SIGTERM did not end the program"
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
cmp -s "$shared" "$work/shared.before" || { diff "$work/shared.before" "$shared" >&2; fail "QtProject.conf changed"; }
nothing_left "SIGTERM"

# A kill with a dialog open leaves the private folder behind; the next start
# removes it, while the folder of a copy still running stays.
private_folders() { find "$work" -maxdepth 1 -name 'huewise-qt-*' -user "$(id -u)" | sort; }
start
main=$(wait_for_size 412 15) || fail "no main window"
open_save_as "$main" >/dev/null || fail "no file dialog before the kill"
killed_folder=$(private_folders)
[ -n "$killed_folder" ] || fail "the dialog made no private folder"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
[ "$(private_folders)" = "$killed_folder" ] || fail "the killed copy's folder was not there to remove"

start
main=$(wait_for_size 412 15) || fail "no main window after the kill"
[ -z "$(private_folders)" ] || fail "the next start left the killed copy's folder: $(private_folders)"
open_save_as "$main" >/dev/null || fail "no file dialog in the running copy"
running_folder=$(private_folders)
[ -n "$running_folder" ] || fail "the running copy made no private folder"
running_pid=$app_pid
start
for _ in $(seq 100); do
    [ -n "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null)" ] && break
    sleep 0.1
done
[ -n "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null)" ] || fail "the second copy showed no window"
[ "$(private_folders)" = "$running_folder" ] || fail "a start took the folder of a copy still running"
kill -TERM "$app_pid" "$running_pid"
wait_exit 5 || fail "SIGTERM did not end the second copy"
app_pid=$running_pid
wait_exit 5 || fail "SIGTERM did not end the running copy"
nothing_left "SIGTERM to both copies"

echo "e2e: Qt's shared settings were left as found, after the dialogs, by the close box and by SIGTERM;"
echo "     a killed copy's private folder went at the next start, a running copy's stayed"
