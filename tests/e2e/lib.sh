# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private Xvfb, a private config folder,
# the program started and waited for, windows found by title and size.
# Source it with the binary as $1.

binary=$1

# Each test on a session bus of its own, gone with it: with none, a
# program's first use of D-Bus autolaunches a daemon that outlives it.
bus_pid=
if [ -z "${HUEWISE_SESSION_BUS:-}" ]; then
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    bus_pid=$(sed -n 2p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS HUEWISE_SESSION_BUS=1
fi
# Daemons that dbus-launch left behind; a test may check it added none.
autolaunched_daemons() { pgrep -fc 'dbus-daemon .*--fork --print-pid [0-9]+ --print-address [0-9]+ --session' || true; }

work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb takes a free display itself and says which: other test runs on the
# same machine may be looking for one at the same moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# It names the display once it takes connections, which on a busy machine
# can take a while; a program started sooner cannot open it and aborts.
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Visible windows titled exactly "Huewise", one "id WIDTHxHEIGHT" a line.
visible_windows() {
    for id in $(xdotool search --onlyvisible --name '^Huewise$' 2>/dev/null); do
        echo "$id $(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')"
    done
}

wait_for_size() { # width, seconds
    local deadline=$((SECONDS + $2))
    while [ $SECONDS -lt $deadline ]; do
        found=$(visible_windows | awk -v w="$1" '$2 ~ "^"w"x" {print $1}' | head -1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

start() {
    "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
}

wait_exit() { # seconds; sets $status to the exit status
    local deadline=$((SECONDS + $1))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
    status=0
    wait "$app_pid" || status=$?
    app_pid=
}


# Edit > Copy Scheme from the keyboard, then what another program reads
# back; waits for the copy, however busy the machine, rather than a fixed time.
copy_scheme_and_read_clipboard() {
    local waiting=huewise-test-waiting-for-the-copy got
    printf '%s' "$waiting" | xclip -selection clipboard
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key alt+e
    sleep 0.3
    xdotool key c
    for _ in $(seq 100); do
        got=$(xclip -selection clipboard -o 2>/dev/null || true)
        [ -n "$got" ] && [ "$got" != "$waiting" ] && break
        sleep 0.1
    done
    printf '%s\n' "$got"
}
