#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# A stored position where the 1024x768 screen does not show the window (as
# after a larger monitor, or a hand-edited file) brings it up centred, and
# that is what the close writes back; a position on the screen is kept.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/Huewise.ini

check() { # stored X, stored Y, "kept" or "centred"
    printf '[General]\nX=%s\nY=%s\n' "$1" "$2" >"$settings"
    start
    main=$(wait_for_size 412 15) || fail "X=$1 Y=$2: no main window"
    geometry=$(xdotool getwindowgeometry "$main")
    position=$(sed -n 's/.*Position: \([-0-9]*,[-0-9]*\).*/\1/p' <<<"$geometry")
    size=$(sed -n 's/.*Geometry: //p' <<<"$geometry")
    if [ "$3" = kept ]; then
        want="$1,$2"
    else
        want="$(((1024 - ${size%x*}) / 2)),$(((768 - ${size#*x}) / 2))"
    fi
    [ "$position" = "$want" ] || fail "X=$1 Y=$2: shown at $position, not $want"
    "$here/close_window.py" "$main"
    wait_exit 10 || fail "X=$1 Y=$2: the close box did not end the program"
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
    grep -qx "X=${want%,*}" "$settings" && grep -qx "Y=${want#*,}" "$settings" \
        || { cat "$settings" >&2; fail "X=$1 Y=$2: not written back as $want"; }
}

check 2000 1500 centred
check 0 -99999 centred
check 300 200 kept
echo "e2e: off-screen positions came up centred, an on-screen one where it was"
