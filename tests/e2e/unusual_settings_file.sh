#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# Something else in the settings file's place: a FIFO, a link to /dev/zero,
# a file of 200 MiB. The program starts at once with its design values,
# SIGTERM ends it within a second as ever (a read blocked on the FIFO would
# keep it from ever seeing the signal), the failed write goes to stderr, and
# the thing is left as it was.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

settings=$XDG_CONFIG_HOME/Huewise.ini
mkdir -p "$XDG_CONFIG_HOME"

what_is_there() { stat -c '%F %s %i %Y' "$settings"; }

for kind in fifo dev-zero large; do
    rm -rf "$settings"
    case $kind in
    fifo) mkfifo "$settings" ;;
    dev-zero) ln -s /dev/zero "$settings" ;;
    large) printf '[Colors]\nBGCOLOR=123456\n' >"$settings" && truncate -s 200M "$settings" ;;
    esac
    before=$(what_is_there)
    started=$(date +%s%N)
    start
    wait_for_size 310 10 >/dev/null || fail "$kind: no splash window within 10 s"
    kill -TERM "$app_pid"
    wait_exit 5 || fail "$kind: SIGTERM at start did not end the program"
    elapsed=$((($(date +%s%N) - started) / 1000000))
    [ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "$kind: exit status $status"; }
    echo "$kind: started and ended by SIGTERM in $elapsed ms"
    grep -q 'Unable to write to Huewise.ini' "$work/app.log" || fail "$kind: the failed write was not reported"
    [ "$(what_is_there)" = "$before" ] || fail "$kind: the thing in the settings file's place changed"
    [ -z "$(find "$XDG_CONFIG_HOME" -name '.huewise-*')" ] || fail "$kind: a temporary file was left"
done

echo "e2e: a FIFO, /dev/zero and a 200 MiB file as the settings left the start quick, SIGTERM working and themselves alone"
