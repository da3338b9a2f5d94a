#!/usr/bin/env bash
# check_screenshots.sh SOURCE_DIR OTGAME WORKDIR: runs scripts/screenshots with OTGAME twice into
# WORKDIR; every picture the README shows must be written as a PNG, and both runs must give the
# same bytes (the committed pictures are only worth keeping if a rerun reproduces them).
set -euo pipefail
source_dir="$1"; otgame="$2"; work="$3"
rm -rf "$work"
for run in first second; do
  "$source_dir/scripts/screenshots" --player "$otgame" --out "$work/$run" >/dev/null
done
shown="$(grep -o 'docs/pictures/[A-Za-z0-9_]*\.png' "$source_dir/README.md" | sort -u)"
[ -n "$shown" ] || { echo "README.md shows no picture of docs/pictures" >&2; exit 1; }
status=0
for path in $shown; do
  name="$(basename "$path")"
  file="$work/first/$name"
  if [ ! -f "$file" ]; then
    echo "README.md shows $path, which scripts/screenshots did not write" >&2; status=1; continue
  fi
  if [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    echo "$name is not a PNG" >&2; status=1; continue
  fi
  cmp -s "$file" "$work/second/$name" || { echo "$name differs between two runs" >&2; status=1; }
done
exit $status
