#!/usr/bin/env bash
# new_level_flow.sh OTLEVEL WORKDIR: scaffolds the next level in a copy of the content tree (never
# in the real one) and checks what authors do next: its walkthrough lands in the copy's
# tests/walkthroughs (the default follows --assets), the level's rows and tile validate, its
# walkthrough wins it, the answer pages are drawn from the walkthrough, and a number that exists
# is refused without a change.
set -u
otlevel="$1"; work="$2"
source="$(cd "$(dirname "$0")/../../.." && pwd)"
rm -rf "$work"
mkdir -p "$work/tests/walkthroughs"
cp -r "$source/assets" "$work/assets"
assets="$work/assets"
scripts="$work/tests/walkthroughs"
n="$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))) + 1)' "$assets/Resources/Configs/LevelCfg.json")"
prev=$((n - 1))
fail() { echo "new_level_flow: $*"; exit 1; }
expect() {  # expect STATUS TEXT COMMAND...
  local want="$1" text="$2"; shift 2
  local out; out="$("$@" 2>&1)"; local got=$?
  printf '%s\n' "$out"
  [ "$got" = "$want" ] || fail "exit status $got, expected $want: $*"
  [ -z "$text" ] || grep -qF -- "$text" <<<"$out" || fail "output lacks: $text"
}

expect 0 "level s$n scaffolded" "$otlevel" new-level --assets "$assets" "$n"
[ -f "$scripts/Level$n.script" ] || fail "the walkthrough is not in the copy's tests/walkthroughs"
[ ! -e "$source/tests/walkthroughs/Level$n.script" ] || fail "the walkthrough went into the source tree"
grep -q "\"ID\": \"s$prev\".*\"NextID\": \"s$n\"" "$assets/Resources/Configs/LevelCfg.json" || fail "level s$prev does not lead to s$n"
# The whole tree: findings may remain for levels still being written, none for the new level but
# the achievement an author adds (the scaffold awards none).
out="$("$otlevel" validate "$assets" 2>&1)"
printf '%s\n' "$out" | grep -E "\b(Level$n|s$n|level $n)\b" | grep -v "level s$n has no achievement" &&
  fail "validate finds the new level incomplete"
expect 0 "Level$n  pass" "$otlevel" walkthrough --assets "$assets" --work "$work/runs" "Level$n"
expect 0 "level $n page 2 -> Levels/Level$n/Answer2.png" \
  "$otlevel" answers --assets "$assets" --work "$work/runs" "Level$n"
for page in 1 2; do
  picture="$assets/Resources/Levels/Level$n/Answer$page.png"
  [ -f "$picture" ] || fail "no $picture"
  [ ! -f "${picture%.png}.svg" ] || fail "the placeholder of page $page is still there"
  size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$picture")"
  [ "$size" = "480 320" ] || fail "page $page is $size, not 480 320"
done

# The level exists now: a second scaffold of it, or of level 1, changes nothing.
snapshot() { (cd "$work" && find assets tests -type f -exec md5sum {} + | sort); }
before="$(snapshot)"
expect 1 "level $n exists" "$otlevel" new-level --assets "$assets" "$n"
expect 1 "level 1 exists" "$otlevel" new-level --assets "$assets" 1
expect 2 "\"x\" is not a level number" "$otlevel" new-level --assets "$assets" x
[ "$before" = "$(snapshot)" ] || fail "a refused scaffold changed the tree"
rm -rf "$work"
echo "new_level_flow: ok"
