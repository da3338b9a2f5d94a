#!/usr/bin/env bash
# run_walkthrough.sh WORKDIR OTGAME SCRIPT [OPTION...]: plays SCRIPT in the player from a first
# run, with the player options given after it. WORKDIR is emptied first; the progress goes to
# WORKDIR/data and the script's screenshots (relative paths) to WORKDIR, e.g.
# "screenshot shots/level.png".
set -eu
workdir="$1"; otgame="$2"; script="$3"
shift 3
rm -rf "$workdir"
mkdir -p "$workdir/data" "$workdir/shots"
cd "$workdir"
exec "$otgame" --script "$script" --data-dir "$workdir/data" "$@"
