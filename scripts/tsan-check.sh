#!/usr/bin/env bash
# The ThreadSanitizer check (`make tsan`): builds the tree build-tsan/ with -fsanitize=thread,
# runs the tests that start threads (mixer and SDL audio callback, music player and music
# thread, best-replay saver, whole headless game runs with the loader and music threads, the
# mission scene), a timedemo of a short autopilot replay, and the real game for a while on
# SDL's offscreen video and dummy audio drivers (loading, opening, the title with its music,
# the attract demo). Any report fails the run. Takes about a quarter of an hour on 2 cores;
# it is not part of `make test`.
#
#   scripts/tsan-check.sh [CONTENT_GAME_DIR]     (default: build/game of this checkout)
# Environment: JOBS (build jobs, default 2), GAME_SECONDS (the game's run, default 150).
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
content=${1:-$root/build/game}
jobs=${JOBS:-2}
game_seconds=${GAME_SECONDS:-150}
tree=$root/build-tsan
logs=$tree/tsan-logs

[ -f "$content/data/gamedat.afl" ] || { echo "no built content in $content: run make build first" >&2; exit 2; }

tests=(audio_tests audio_sdl_tests music_player_tests replay_files_tests shell_game_run_tests
       mission_scene_tests)
cmake -S "$root" -B "$tree" -DDUSK_SANITIZE_THREAD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUSK_CONTENT_GAME_DIR="$content" >/dev/null || exit 2
cmake --build "$tree" -j"$jobs" --target "${tests[@]}" duskrift dusksim || exit 2

export TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
mkdir -p "$logs"
passed=0; failed=0

# One step: its exit code and the sanitizer's reports in its log decide.
judge() {
  local name=$1 code=$2 log=$logs/$1.log reports
  reports=$(grep -c "WARNING: ThreadSanitizer" "$log")
  if [ "$code" -eq 0 ] && [ "$reports" -eq 0 ]; then
    echo "ok     $name"; passed=$((passed + 1))
  else
    echo "FAILED $name (exit $code, $reports reports; see $log)"; failed=$((failed + 1))
  fi
}

for t in "${tests[@]}"; do
  (cd "$tree/tests" && "./$t") >"$logs/$t.log" 2>&1
  judge "$t" $?
done

# The programs run in their working folder, build-tsan/game, beside the shared content.
game=$tree/game
for folder in data bgm maps; do ln -sfn "$content/$folder" "$game/$folder"; done
(cd "$game" && ./dusksim --mission 1 --pilot --record tsan-m1.rpf --frames 3000) >"$logs/dusksim.log" 2>&1
judge dusksim $?
(cd "$game" && ./duskrift --timedemo tsan-m1.rpf) >"$logs/timedemo.log" 2>&1
judge timedemo $?

# The game proper: the music thread and the stream worker run only here. It is ended as a
# closed window would end it (SDL turns SIGTERM into a quit request).
(cd "$game" && exec ./duskrift) >"$logs/game.log" 2>&1 &
pid=$!
sleep "$game_seconds"
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not end within 30 s of SIGTERM" >>"$logs/game.log"
  kill -KILL "$pid"
fi
wait "$pid"
judge game $?

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
