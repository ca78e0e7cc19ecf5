#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every test of the tree carries exactly one of the labels `make check` and
# `ctest -L` choose by, so none is left out of a run or run twice.
set -euo pipefail
cd "$1"
ctest --show-only=json-v1 | python3 -c '
import json, sys
known = {"core", "platform", "windows", "e2e", "packaging", "style", "fuzz"}
tests = json.load(sys.stdin)["tests"]
bad = 0
for test in tests:
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    if len(labels) != 1 or labels[0] not in known:
        name = test["name"]
        print(f"{name}: labels {labels}")
        bad += 1
if not tests:
    print("no tests listed")
    bad += 1
print(f"{len(tests) - bad} of {len(tests)} tests carry one known label")
sys.exit(1 if bad else 0)
'
