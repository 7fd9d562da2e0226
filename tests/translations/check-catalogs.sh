#!/usr/bin/env bash
# Checks a program's catalogs against its sources: a copy of each .ts file is brought up to
# date with lupdate, and the test fails when any entry there lacks its translation (a text new
# in the sources, or never translated) or is no longer in the sources.
#   check-catalogs.sh LUPDATE "OPTION;OPTION..." "A.ts;B.ts" SOURCE...
set -euo pipefail
lupdate=$1
IFS=";" read -ra options <<< "$2"
IFS=';' read -ra catalogs <<< "$3"
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalog in "${catalogs[@]}"; do
  copy=$work/$(basename "$catalog")
  cp "$catalog" "$copy"
  if ! "$lupdate" "${options[@]}" "$@" -ts "$copy" > "$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    exit 1
  fi
  # Prints the source text of every entry whose translation is unfinished, vanished or obsolete.
  bad=$(awk '/<source>/ { source = $0 }
             /<translation type="(unfinished|vanished|obsolete)"/ { print source " -> " $0 }' "$copy")
  if [ -n "$bad" ]; then
    echo "$(basename "$catalog"): entries to finish or remove (update_translations, then translate):" >&2
    echo "$bad" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "every entry of ${catalogs[*]##*/} is translated"
exit $status
