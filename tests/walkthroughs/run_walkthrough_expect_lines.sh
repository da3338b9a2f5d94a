#!/usr/bin/env bash
# run_walkthrough_expect_lines.sh WORKDIR OTGAME SCRIPT FILE TEXT COUNT [OPTION...]: plays SCRIPT
# as run_walkthrough.sh does, then fails unless exactly COUNT lines of WORKDIR/FILE contain TEXT
# (what the game wrote to a file during the run, such as the simulated plugin's record of calls).
set -eu
workdir="$1"; otgame="$2"; script="$3"; file="$4"; text="$5"; count="$6"
shift 6
"$(dirname "$0")/run_walkthrough.sh" "$workdir" "$otgame" "$script" "$@"
found=$(grep -cF -- "$text" "$workdir/$file" 2>/dev/null || true)
if [ "${found:-0}" != "$count" ]; then
  echo "$file: expected $count line(s) with \"$text\", found ${found:-0}" >&2
  exit 1
fi
