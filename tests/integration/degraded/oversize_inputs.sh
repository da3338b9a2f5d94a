#!/usr/bin/env bash
# oversize_inputs.sh OTGAME OTSAVE OTLEVEL ASSETS TINY_ASSETS WORK: inputs far above the 64 MiB
# a text input may have, as sparse files (no disk used) and as endless stdin, given to the player
# (script, scene, table), otsave (file and stdin) and otlevel (content, walkthrough). Each is
# refused with a message naming the input, its size and the limit, in a moment: reading one
# whole would take minutes and ten gigabytes of memory.
set -u
otgame="$1"; otsave="$2"; otlevel="$3"; assets="$4"; tiny="$5"; work="$6"
here="$(cd "$(dirname "$0")" && pwd)"
# The limit as the messages give it.
limit="more than the 67108864 bytes (64 MiB) a text input may have"
rm -rf "$work"
mkdir -p "$work/data" "$work/scripts"
cp -r "$assets" "$work/assets"
cp -r "$tiny" "$work/tiny"
truncate -s 67108865 "$work/big.script"                    # one byte over
truncate -s 10G "$work/huge.oltra" "$work/assets/Scenes/Huge.json" "$work/tiny/Scenes/Huge.json" \
  "$work/scripts/Huge.script"
truncate -s 10G "$work/assets/Resources/Configs/TipCfg.json"
status=0
check() {  # STATUS TEXT COMMAND...
  "$here/../player/run_expect.sh" "$@" || status=1
}
check 2 "otgame: $work/big.script: refused: 67108865 bytes, $limit" \
  "$otgame" --script "$work/big.script" --data-dir "$work/data"
check 1 "$work/assets/Scenes/Huge.json: refused: 10737418240 bytes, $limit" \
  "$otgame" --headless --resources "$work/assets" --scene Huge --data-dir "$work/data"
# A table the game reads during start-up: refused and logged, the game plays on.
check 0 "TipCfg.json: refused: 10737418240 bytes, $limit" \
  "$otgame" --headless --resources "$work/assets" --frames 5 --data-dir "$work/data"
check 1 "otsave: $work/huge.oltra: refused: 10737418240 bytes, $limit" "$otsave" decode "$work/huge.oltra"
# stdin cannot be measured first: it is read up to one byte past the limit, then refused.
check 1 "otsave: stdin: refused: $limit" sh -c "'$otsave' encode '$work/out.oltra' < /dev/zero"
check 1 "otsave: stdin: refused: $limit" sh -c "'$otsave' decrypt --key k < /dev/zero"
check 1 "Huge.json: refused: 10737418240 bytes, $limit" "$otlevel" validate "$work/tiny"
check 1 "Huge.script: refused: 10737418240 bytes, $limit" \
  "$otlevel" walkthrough --scripts "$work/scripts" --work "$work/runs" Huge
exit $status
