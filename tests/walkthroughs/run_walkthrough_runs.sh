#!/usr/bin/env bash
# run_walkthrough_runs.sh WORKDIR OTGAME OTSAVE PROGRESS SCRIPT [SCRIPT...]: plays the scripts one
# after the other as separate runs of the player on one data folder, the way a player quits and
# starts the game again. PROGRESS is a progress JSON that otsave writes as the save before the
# first run ("-": a first run with no save). WORKDIR is emptied first; screenshots go under it.
set -eu
workdir="$1"; otgame="$2"; otsave="$3"; progress="$4"
shift 4
rm -rf "$workdir"
mkdir -p "$workdir/data" "$workdir/shots"
cd "$workdir"
if [ "$progress" != "-" ]; then
  "$otsave" encode "$workdir/data/UserData.oltra" < "$progress"
fi
for script in "$@"; do
  echo "== $(basename "$script")"
  "$otgame" --script "$script" --data-dir "$workdir/data"
done
