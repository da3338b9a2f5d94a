#!/usr/bin/env bash
# new_level_flow.sh OTLEVEL WORKDIR: scaffolds a level in a copy of the assets (never in the real
# ones) and checks what authors do next: the level validates, its walkthrough wins it, the answer
# pages are drawn from the walkthrough, and a number that exists is refused without a change.
set -u
otlevel="$1"; work="$2"
source="$(cd "$(dirname "$0")/../../.." && pwd)"
rm -rf "$work"
mkdir -p "$work/scripts"
cp -r "$source/assets" "$work/assets"
assets="$work/assets"
fail() { echo "new_level_flow: $*"; exit 1; }
expect() {  # expect STATUS TEXT COMMAND...
  local want="$1" text="$2"; shift 2
  local out; out="$("$@" 2>&1)"; local got=$?
  printf '%s\n' "$out"
  [ "$got" = "$want" ] || fail "exit status $got, expected $want: $*"
  [ -z "$text" ] || grep -qF -- "$text" <<<"$out" || fail "output lacks: $text"
}

# The first number the shipped game does not use yet.
n="$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))) + 1)' "$assets/Resources/Configs/LevelCfg.json")"
expect 0 "level s$n scaffolded" "$otlevel" new-level --assets "$assets" --scripts "$work/scripts" "$n"
grep -q "\"NextID\": \"s$n\"" "$assets/Resources/Configs/LevelCfg.json" || fail "level s$((n - 1)) does not lead to s$n"
# The whole tree: the new scene, level select's tiles and every table link of the new rows.
expect 0 "no problems" "$otlevel" validate "$assets"
expect 0 "Level$n  pass" "$otlevel" walkthrough --assets "$assets" --scripts "$work/scripts" --work "$work/runs" "Level$n"
expect 0 "level $n page 2 -> Levels/Level$n/Answer2.png" \
  "$otlevel" answers --assets "$assets" --scripts "$work/scripts" --work "$work/runs" "Level$n"
for page in 1 2; do
  picture="$assets/Resources/Levels/Level$n/Answer$page.png"
  [ -f "$picture" ] || fail "no $picture"
  [ ! -f "${picture%.png}.svg" ] || fail "the placeholder of page $page is still there"
  size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$picture")"
  [ "$size" = "480 320" ] || fail "page $page is $size, not 480 320"
done

# The level exists now: a second scaffold of it, or of level 1, changes nothing.
snapshot() { (cd "$work" && find assets scripts -type f -exec md5sum {} + | sort); }
before="$(snapshot)"
expect 1 "level $n exists" "$otlevel" new-level --assets "$assets" --scripts "$work/scripts" "$n"
expect 1 "level 1 exists" "$otlevel" new-level --assets "$assets" --scripts "$work/scripts" 1
expect 2 "\"x\" is not a level number" "$otlevel" new-level --assets "$assets" x
[ "$before" = "$(snapshot)" ] || fail "a refused scaffold changed the tree"
rm -rf "$work"
echo "new_level_flow: ok"
