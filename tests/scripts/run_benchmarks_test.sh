#!/usr/bin/env bash
# run-benchmarks.sh over a fixture shaped like build/bench: two benchmark programs beside
# CMake's subfolders and files. Only the programs run; a failing one is reported, the others
# still run. Usage: run_benchmarks_test.sh SCRIPT
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bench="$work/bench"
mkdir -p "$bench/CMakeFiles" "$bench/archive/CMakeFiles"
touch "$bench/Makefile" "$bench/CTestTestfile.cmake"
program() { printf '#!/bin/sh\necho "ran %s $*"\nexit %s\n' "$2" "$3" >"$1"; chmod +x "$1"; }
program "$bench/archive_bench" archive 0
program "$bench/play_bench" play 0
program "$bench/archive/inner_bench" inner 0  # a subfolder's file is not a benchmark

"$script" "$bench" --quick >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 0 ] || fail "exit status $status with every benchmark passing"
[ -s "$work/err" ] && fail "errors with every benchmark passing: $(cat "$work/err")"
for name in archive play; do
  grep -qx "ran $name --quick" "$work/out" || fail "${name}_bench did not run with the arguments given"
done
grep -q "ran inner" "$work/out" && fail "a program in a subfolder ran"

program "$bench/archive_bench" archive 3
"$script" "$bench" >"$work/out" 2>"$work/err" && fail "a failing benchmark gave exit status 0"
grep -q "ran play" "$work/out" || fail "a failing benchmark stopped the others"
grep -q "archive_bench" "$work/err" || fail "the failing benchmark is not named: $(cat "$work/err")"

mkdir "$work/empty"
"$script" "$work/empty" >/dev/null 2>&1 && fail "a folder without benchmarks gave exit status 0"

[ $failures -eq 0 ] && echo "run-benchmarks test passed"
exit $((failures > 0))
