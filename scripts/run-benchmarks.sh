#!/usr/bin/env bash
# Runs every benchmark program in FOLDER (default build/bench), where the build puts them. The
# folder also holds CMake's own subfolders and files: only executable regular files directly
# in it are run. Every program runs even when one fails; the exit status says whether any did.
# Usage: run-benchmarks.sh [FOLDER] [ARGS...]   (ARGS go to every program)
set -u
folder=${1:-build/bench}
shift $(($# > 0 ? 1 : 0))
ran=0
failed=()
for program in "$folder"/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $program"
  "$program" "$@" || failed+=("$program")
  ran=$((ran + 1))
done
if [ $ran -eq 0 ]; then
  echo "no benchmark programs in $folder: build them first (make build)" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks that failed: ${failed[*]}" >&2
  exit 1
fi
