#!/usr/bin/env bash
# run_expect_once.sh STATUS TEXT COMMAND...: runs COMMAND and checks its exit status and that its
# output (stdout and stderr) holds TEXT exactly once: a degraded part of the machine is reported
# in one line, not in one line a frame.
set -u
want="$1"; text="$2"; shift 2
out="$("$@" 2>&1)"
got=$?
printf '%s\n' "$out"
if [ "$got" != "$want" ]; then echo "run_expect_once: exit status $got, expected $want"; exit 1; fi
count="$(grep -cF -- "$text" <<<"$out")"
if [ "$count" != 1 ]; then echo "run_expect_once: the output holds \"$text\" $count times, expected once"; exit 1; fi
exit 0
