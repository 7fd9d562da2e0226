#!/usr/bin/env bash
# Serves the browser build (build-web/site) on 127.0.0.1 and prints its address.
#   scripts/web-run.sh [SITE] [PORT]
set -euo pipefail
site="${1:-build-web/site}"
port="${2:-8026}"
[ -f "$site/index.html" ] || { echo "$site/index.html is missing: run make web first." >&2; exit 1; }
echo "Duskrift in a browser: http://127.0.0.1:$port/index.html  (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
