#!/usr/bin/env bash
# Re-records every pinned replay (tests/replays/suite.txt) and the attract demos
# (tools/content/demos/demos.txt) with dusksim on the stages built into GAME_DIR, and writes
# the summary file beside each. Run it (`make rerecord-replays`) when the rules or the stages
# change on purpose; the diff of the summary files shows what changed.
# Usage: rerecord-replays.sh GAME_DIR
set -euo pipefail

game_dir=$(cd "${1:?usage: rerecord-replays.sh GAME_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
sim="$game_dir/dusksim"
[ -x "$sim" ] || { echo "no dusksim in $game_dir: build first" >&2; exit 1; }

# Records the replays one manifest lists into `folder`; with must_clear=1 a run that does not
# clear its mission is an error (the attract demos show cleared missions).
record_manifest() {
  local manifest=$1 folder=$2 must_clear=$3
  local name mission difficulty how summary
  while read -r name mission difficulty how; do
    case "$name" in ''|'#'*) continue ;; esac
    # Hand-made runs feed their input frames from tests/replays/inputs ("@inputs@" in `how`).
    how=${how//@inputs@/$source_dir/tests/replays/inputs}
    # shellcheck disable=SC2086  # `how` is a list of options
    summary=$(cd "$game_dir" && "$sim" --mission "$mission" --difficulty "$difficulty" $how \
                --record "$folder/$name.rpf" | tail -n 1)
    if [ "$must_clear" = 1 ] && [[ "$summary" != *'"result":5,'* ]]; then
      echo "$name: mission $mission was not cleared: $summary" >&2
      exit 1
    fi
    (cd "$game_dir" && "$sim" --pin "$folder/$name.rpf")
  done < "$manifest"
}

record_manifest "$source_dir/tests/replays/suite.txt" "$source_dir/tests/replays" 0
record_manifest "$source_dir/tools/content/demos/demos.txt" "$source_dir/tools/content/demos" 1
