#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program read by a real AT-SPI client, as a screen reader reads
# it: a private session bus with the accessibility bus and its registry,
# then accessibility.py walks the main window, moves the sliders through
# the Value interface and pastes through the real clipboard.
set -euo pipefail

if [ -z "${HUEWISE_SESSION_BUS:-}" ]; then
    HUEWISE_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

# The accessibility bus and the registry on it; the launcher stays up for
# the session and goes with it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done

# Qt turns its bridge on by itself only when a screen reader is known to
# run; a test has none, so it is asked for.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start
main=$(wait_for_size 412 15) || fail "no main window"

/usr/bin/python3 "$here/accessibility.py" "$app_pid" || { cat "$work/app.log" >&2; fail "the AT-SPI reading failed"; }

wait_exit 10 || fail "Quit through AT-SPI did not end the program"
[ "$status" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit status $status"; }
echo "e2e: names, roles, values and announcements read through AT-SPI"
