#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every file says whose it is and under which licence, in its own SPDX lines
# or in .reuse/dep5, and LICENSES/ holds each licence named (REUSE). reuse
# leaves out what .gitignore names, so build trees do not count. Any message
# from reuse fails the check too: a file whose SPDX line it cannot parse
# still counts as licensed when .reuse/dep5 covers it.
set -euo pipefail
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
status=0
reuse --root "$1" lint 2>"$messages" || status=1
if [ -s "$messages" ]; then
    cat "$messages" >&2
    status=1
fi
exit "$status"
