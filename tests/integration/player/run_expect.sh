#!/usr/bin/env bash
# run_expect.sh [--once] STATUS TEXT COMMAND...: runs COMMAND and checks its exit status and that
# its output contains TEXT (when TEXT is not empty); with --once, exactly once (a degraded part of
# the machine is reported in one line, not in one a frame).
set -u
once=""
if [ "$1" = "--once" ]; then once=1; shift; fi
want="$1"; text="$2"; shift 2
out="$("$@" 2>&1)"
got=$?
printf '%s\n' "$out"
if [ "$got" != "$want" ]; then echo "run_expect: exit status $got, expected $want"; exit 1; fi
[ -z "$text" ] && exit 0
count="$(grep -cF -- "$text" <<<"$out")"
if [ "$count" = 0 ]; then echo "run_expect: output lacks: $text"; exit 1; fi
if [ -n "$once" ] && [ "$count" != 1 ]; then echo "run_expect: the output holds \"$text\" $count times, expected once"; exit 1; fi
exit 0
