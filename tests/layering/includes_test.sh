#!/usr/bin/env bash
# The layers include only what lies below them: the game, the platform layer and the shared
# libraries never reach into the tools (the content builder, duskpack, dusksim), the map
# editor or the settings program, and the shared libraries never into the game. What both
# sides need lives below both (shared/). (The browser's main() lives in platform/web and
# starts the game, so the platform layer is not held to that.) Usage: includes_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
failures=0
# folders to check | include prefixes they must not use
rules=(
  "game platform shared|tools/ mapeditor/ setup/"
  "shared|game/"
)
for rule in "${rules[@]}"; do
  folders=${rule%|*}
  for prefix in ${rule#*|}; do
    # shellcheck disable=SC2086
    found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]$prefix" $folders \
      --include='*.h' --include='*.cpp')
    if [ -n "$found" ]; then
      echo "FAIL: $folders include $prefix:"
      echo "$found"
      failures=$((failures + 1))
    fi
  done
done
[ $failures -eq 0 ] && echo "layering test passed"
exit $((failures > 0))
