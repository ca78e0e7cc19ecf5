#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# A clipboard owner that never answers: Paste gives up within two seconds
# and says so in a balloon, the scheme stays as it was and the window keeps
# working; a SIGTERM while Paste waits ends the program within a second,
# with the settings written.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

owner_pid=
trap '[ -z "$owner_pid" ] || kill "$owner_pid" 2>/dev/null || true; cleanup' EXIT
take_clipboard() {
    [ -z "$owner_pid" ] || kill "$owner_pid" 2>/dev/null || true
    "$here/silent_clipboard_owner.py" >"$work/owner.out" 2>"$work/owner.err" &
    owner_pid=$!
    for _ in $(seq 50); do grep -q ready "$work/owner.out" && return 0; sleep 0.1; done
    fail "the silent owner did not take the clipboard"
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# A visible tool-tip window of the program's: the notice balloon.
balloon_shown() {
    for id in $(xdotool search --onlyvisible --classname huewise 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
    done
    return 1
}

start
main=$(wait_for_size 412 15) || fail "no main window"
xdotool windowfocus --sync "$main" 2>/dev/null || true
take_clipboard
begin=$(now_ms)
xdotool key ctrl+v
until balloon_shown; do
    [ $(($(now_ms) - begin)) -lt 4000 ] || fail "no notice within 4 s of Paste"
    sleep 0.05
done
waited=$(($(now_ms) - begin))
[ "$waited" -lt 2500 ] || fail "Paste waited $waited ms for the silent owner"
# Still working, and nothing was pasted.
got=$(copy_scheme_and_read_clipboard "$main")
want='BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"'
[ "$got" = "$want" ] || fail "after the silent paste the scheme reads [$got]"

# A signal while Paste waits.
take_clipboard
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key ctrl+v
sleep 0.3
begin=$(now_ms)
kill -TERM "$app_pid"
wait_exit 5 || fail "SIGTERM during the wait did not end the program"
ended=$(($(now_ms) - begin))
[ "$ended" -lt 1000 ] || fail "SIGTERM during the wait took $ended ms"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
grep -qi '^BGCOLOR=000000' "$XDG_CONFIG_HOME/Huewise.ini" || fail "the settings were not written"
echo "e2e: a silent clipboard owner costs ${waited} ms and a notice; SIGTERM during the wait ends in ${ended} ms"
