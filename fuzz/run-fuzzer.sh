#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time on a working corpus seeded from the
# repository's seed files. Usage: run-fuzzer.sh TARGET WORK_DIR SECONDS [SEED_DIR]
set -euo pipefail
target=$1 work=$2 seconds=$3 seeds=${4:-}
mkdir -p "$work"
if [ -n "$seeds" ] && [ -d "$seeds" ]; then
  cp -n "$seeds"/* "$work"/ 2>/dev/null || true
fi
exec "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 "$work"
