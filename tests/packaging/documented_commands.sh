#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
# The commands and paths the README gives a new user still do what it says:
# `make run` builds and starts the program; every built file the README
# names is where it says; `make bench`, `make package` and
# `make check-valgrind` (dry runs, pointed at trees already built) refer
# only to files and targets that exist.
#   documented_commands.sh SOURCE TEST_TREE RELEASE_TREE VERSION
# `make fuzz` is checked from the fuzz tree, which is the one that builds it:
#   documented_commands.sh --fuzz SOURCE FUZZ_TREE
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Under `make test` the outer make's job server is not ours to use.
make_in() {
    env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source_dir" --no-print-directory "$@"
}

# Every word of `make -n TARGET VAR=TREE` that names something in the tree
# or the source must exist (a pattern must match), and every build target
# it asks for must be one the tree knows.
dry_run_refers_to_built_files() {
    local target=$1 variable=$2 tree=$3
    local commands word path checked=0
    commands=$(make_in -n "$target" "$variable=$tree") || fail "make -n $target fails"
    for word in $(tr ';<>()="'"'"'' '        ' <<<"$commands"); do
        case $word in
        "$tree" | "$tree"/* | "$source_dir"/*) path=$word ;;
        bench/* | tests/* | fuzz/* | resources/*) path=$source_dir/$word ;;
        *) continue ;;
        esac
        # shellcheck disable=SC2086
        compgen -G "$path" >/dev/null || fail "make $target refers to $word, which is not there"
        checked=$((checked + 1))
    done
    while read -r word; do
        ninja -C "$tree" -t query "$word" >/dev/null 2>&1 || fail "make $target builds target $word, unknown in $tree"
        checked=$((checked + 1))
    done < <(grep -o -- '--target [A-Za-z0-9_]*' <<<"$commands" | cut -d' ' -f2)
    if grep -q cpack <<<"$commands"; then
        [ -e "$tree/CPackConfig.cmake" ] || fail "make $target runs cpack in $tree, which has no CPackConfig.cmake"
        checked=$((checked + 1))
    fi
    [ "$checked" -gt 0 ] || fail "make -n $target names nothing in $tree:
$commands"
    echo "make $target: $checked files and targets found"
}

if [ "$1" = --fuzz ]; then
    source_dir=$2 fuzz_tree=$3
    dry_run_refers_to_built_files fuzz BUILD_FUZZ "$fuzz_tree"
    # Each line of the list `make fuzz` reads starts with a fuzzer it runs.
    while read -r fuzzer _; do
        [ -x "$fuzzer" ] || fail "make fuzz runs $fuzzer, which is not built"
    done <"$fuzz_tree/fuzz/runs.txt"
    exit 0
fi

source_dir=$1 test_tree=$2 release_tree=$3 version=$4
readme=$source_dir/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's first command, with arguments that end the program at once.
make_in run BUILD_RELEASE="$release_tree" ARGS=--version >"$work/run" 2>&1 \
    || fail "make run fails:
$(tail -20 "$work/run")"
[ "$(tail -1 "$work/run")" = "huewise $version" ] || fail "make run ARGS=--version ends with '$(tail -1 "$work/run")'"
grep -q 'make run ARGS=' "$readme" || fail "the README does not say how make run passes arguments"

# The README's own install into a prefix, so install_manifest.txt is made
# the way it says.
cmake --install "$release_tree" --prefix "$work/prefix" >/dev/null
[ -x "$work/prefix/bin/huewise" ] || fail "cmake --install put no bin/huewise"

# Every built file the README names, in the tree that builds it.
found=0
while read -r path; do
    relative=${path#build/*/}
    case $path in
    build/release/*) tree=$release_tree ;;
    build/test/*) tree=$test_tree ;;
    *) continue ;;
    esac
    [ -n "$relative" ] && [ "$relative" != "$path" ] || continue
    relative=${relative//<version>/$version}
    # shellcheck disable=SC2086
    compgen -G "$tree/$relative" >/dev/null || fail "the README names $path, which the build does not make"
    found=$((found + 1))
done < <(grep -o 'build/[a-z]*/[^` )]*' "$readme" | sed 's/[.,:]$//' | sort -u)
[ "$found" -ge 3 ] || fail "found only $found built files named in the README"
grep -q "build/release/huewise_${version}_amd64.deb" "$readme" \
    || fail "the README's apt install line does not name version $version"
# What the README says removes an install does.
(cd "$work" && xargs rm <"$release_tree/install_manifest.txt")
[ -z "$(find "$work/prefix" -type f)" ] || fail "removing the files in install_manifest.txt leaves some behind"
echo "make run and the $found built files the README names: as it says"

dry_run_refers_to_built_files bench BUILD_BENCH "$test_tree"
dry_run_refers_to_built_files check-valgrind BUILD_VALGRIND "$test_tree"
dry_run_refers_to_built_files package BUILD_RELEASE "$release_tree"
