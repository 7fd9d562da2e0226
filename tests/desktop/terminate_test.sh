#!/usr/bin/env bash
# The game, the settings program and the map editor end when told to (SIGTERM, as a session
# logging out or `kill` sends), each within a few seconds, on SDL's offscreen video and Qt's
# offscreen platform. Runs in a temporary working folder linked to the build's content.
# Usage: terminate_test.sh GAME_DIR
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for sub in data bgm maps; do ln -s "$game/$sub" "$work/$sub"; done
cd "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
failures=0
for program in duskrift dusksetup duskmap; do
  "$game/$program" >"$work/$program.log" 2>&1 &
  pid=$!
  sleep 4
  if ! kill -0 $pid 2>/dev/null; then
    echo "FAIL: $program ended by itself: $(cat "$work/$program.log")"; failures=$((failures + 1)); continue
  fi
  kill -TERM $pid
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL: $program still runs 10 s after SIGTERM"; failures=$((failures + 1))
    kill -KILL $pid
  fi
  wait $pid 2>/dev/null
done
[ $failures -eq 0 ] && echo "terminate test passed"
exit $((failures > 0))
