#!/usr/bin/env bash
# run_expect.sh STATUS TEXT COMMAND...: runs COMMAND and checks its exit status and that its
# output contains TEXT (when TEXT is not empty).
set -u
want="$1"; text="$2"; shift 2
out="$("$@" 2>&1)"
got=$?
printf '%s\n' "$out"
if [ "$got" != "$want" ]; then echo "run_expect: exit status $got, expected $want"; exit 1; fi
if [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; then echo "run_expect: output lacks: $text"; exit 1; fi
exit 0
