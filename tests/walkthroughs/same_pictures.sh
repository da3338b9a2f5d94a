#!/usr/bin/env bash
# same_pictures.sh WORKDIR OTGAME SCRIPT: plays SCRIPT twice from a first run, once drawing every
# frame and once drawing only the frames its screenshots show (the headless default), and fails
# unless both runs wrote the same pictures, byte for byte.
set -eu
workdir="$1"; otgame="$2"; script="$3"
here="$(cd "$(dirname "$0")" && pwd)"
for draw in all screenshots; do
  "$here/run_walkthrough.sh" "$workdir/$draw" "$otgame" "$script" --draw "$draw"
done
shots=0
for picture in "$workdir/all/shots"/*.png; do
  name="$(basename "$picture")"
  if ! cmp -s "$picture" "$workdir/screenshots/shots/$name"; then
    echo "same_pictures: $name differs between --draw all and --draw screenshots"
    exit 1
  fi
  shots=$((shots + 1))
done
if [ "$shots" = 0 ]; then echo "same_pictures: the script took no screenshots"; exit 1; fi
echo "same_pictures: $shots pictures are the same"
