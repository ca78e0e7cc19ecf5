#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# huewise --check with no display at all: pages, attribute text, a style
# sheet and standard input read as Paste reads them; one line per file,
# --suggest, --keep and --goal; exit 0 when all pass, 1 when any fails, 2
# for a file that cannot be read or a bad option, the others still checked.
# Arguments: the binary.
set -euo pipefail

binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
        timeout 20 "$binary" "$@" >"$work/out" 2>"$work/err" <"$work/stdin" || status=$?
}
expect() { # status, then the exact standard output
    [ "$status" -eq "$1" ] || fail "exit status $status, not $1: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "$2" ] || fail "printed [$(cat "$work/out")], not [$2]"
}

cd "$work"
: >stdin
printf '<html><head><title>Old</title></head>\n<body bgcolor="#000000" text="#FFFFFF" link="#008080" vlink="#00FFFF">\n<p>Hi</p></body></html>\n' >start.html
printf 'body { background-color: white; color: #000; }\na:link { color: #0338fe }\na:visited { color: #6E42A7 }\n' >fine.css
printf 'BGCOLOR="#2A2A2A" TEXT="#E0E0E0"' >dim.txt
printf 'TEXT="#GGHHII"' >bad.txt
cp start.html stdin

start='BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"'
start_fails='links on background 4.39:1, needs 4.5:1; visited links against text 1.25:1, needs 3:1'

run --check fine.css
expect 0 "fine.css: BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0338FE\" VLINK=\"#6E42A7\": passes"
[ ! -s err ] || fail "a passing file wrote to stderr: $(cat err)"

run --check start.html fine.css
expect 1 "start.html: $start: $start_fails
fine.css: BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0338FE\" VLINK=\"#6E42A7\": passes"

# Standard input, with the repaired scheme as attribute text.
run --check --suggest -
expect 1 "-: $start: $start_fails
-: suggested BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008281\" VLINK=\"#05A5AE\""

# Keeping the text too: links 4.5:1 on #2A2A2A are too light to be 3:1
# from #E0E0E0. What to unlock is said.
run --check --suggest --keep=bgcolor,TEXT dim.txt
expect 1 "dim.txt: BGCOLOR=\"#2A2A2A\" TEXT=\"#E0E0E0\" LINK=\"#0000EE\" VLINK=\"#551A8B\": links on background 1.52:1, needs 4.5:1; visited links on background 1.30:1, needs 4.5:1
dim.txt: no suggestion: No link colour reaches 4.5:1 on this background and 3:1 against the text; unlock Background or Text"

# Every vision type: the suggestion passes for all four.
run --check --suggest --goal=vision start.html
head -1 out | grep -q 'visited links against text for protanopia' || fail "no dichromacy named: $(cat out)"
suggested=$(sed -n 's/^start.html: suggested //p' out)
[ -n "$suggested" ] || fail "no suggestion for every vision type: $(cat out)"
printf '%s' "$suggested" >suggested.txt
run --check --goal=vision suggested.txt
expect 0 "suggested.txt: $suggested: passes"

# A file that cannot be read, a folder and a bad value: 2, each on stderr,
# and the others still checked.
run --check start.html missing.html . bad.txt fine.css
[ "$status" -eq 2 ] || fail "unreadable files exit $status, not 2"
[ "$(wc -l <out)" -eq 2 ] || fail "the readable files were not all checked: $(cat out)"
grep -q '^huewise: missing.html: ' err || fail "no reason for the missing file: $(cat err)"
grep -q '^huewise: \.: is a folder$' err || fail "no reason for the folder: $(cat err)"
grep -q "^huewise: bad.txt: TEXT value 'GGHHII' is not a colour$" err || fail "no reason for the bad value: $(cat err)"

# Bad options: 2, nothing checked.
for arguments in "--check" "--suggest start.html" "--check --keep=bgcolor,border start.html" \
    "--check --goal=aaa start.html" "--keep=text"; do
    # shellcheck disable=SC2086
    run $arguments
    [ "$status" -eq 2 ] || fail "'$arguments' exits $status, not 2"
    [ ! -s out ] || fail "'$arguments' checked something: $(cat out)"
    grep -q '^huewise: ' err || fail "'$arguments' gave no reason"
done
[ ! -e "$work/config" ] || fail "--check touched the settings folder"
echo "command line: --check on files and standard input, --suggest, --keep, --goal, exit 0, 1 and 2"
