#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with `make package` itself, into a release tree
# of its own: the suite's build carries sanitizers and debug code, which are
# not what a user installs and would pull libasan into the dependencies.
# Arguments: source dir, build dir.
set -euo pipefail

source_dir=$1 build_dir=$2

for tool in dpkg-shlibdeps dpkg-deb strip; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (make deps installs it)" >&2; exit 1; }
done

# Under `make test` the outer make's job server is not ours to use.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source_dir" --no-print-directory package \
    BUILD_RELEASE="$build_dir"
ls "$build_dir"/*.deb
