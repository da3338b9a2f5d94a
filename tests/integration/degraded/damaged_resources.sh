#!/usr/bin/env bash
# damaged_resources.sh OTGAME ASSETS WORK: plays level 1 from a copy of the assets in which one
# resource of each kind is damaged or missing, and checks that each is reported as the game
# defines it while the level still plays: a sound or picture that does not decode is logged with
# its file and reason and the object goes on without it (its scene or template is not lost), a
# template that does not parse is logged and not shown, a missing table logs the tables' line and
# a damaged one the file, line and column.
set -u
otgame="$1"; assets="$2"; work="$3"
rm -rf "$work"
mkdir -p "$work/data"
cp -r "$assets" "$work/assets"
res="$work/assets/Resources"
echo "not a sound" > "$res/Audio/Click.wav"          # every button's click, in the game's UI template
: > "$res/bgm1.ogg"                                   # the music: an empty file
echo "<svg broken" > "$res/Levels/Level1/DoorClosed.svg"  # a picture of the level's scene
echo '{"objects": [' > "$res/GuidePanel.json"        # the first run's guide panel template
rm "$res/Configs/AchievementCfg.json"
echo '[{"ID": 1,' > "$res/Configs/TipCfg.json"
cat > "$work/level.script" <<'SCRIPT'
option --level s1
frames 30
expect scene Level1
expect object @OTUICanvas/GameUI active
SCRIPT
out="$(cd "$work" && "$otgame" --script "$work/level.script" --resources "$work/assets" --data-dir "$work/data" 2>&1)"
got=$?
printf '%s\n' "$out"
status=0
[ "$got" = 0 ] || { echo "damaged_resources: exit status $got, expected 0"; status=1; }
for line in \
  "Resources: cannot load \"Audio/Click\": $res/Audio/Click.wav: not a RIFF/WAVE file" \
  "GameUI.json: at /children/2/children/0/components/2/BtnAudio: going on without \"Audio/Click\", which does not load" \
  "Resources: cannot load \"bgm1\": $res/bgm1.ogg: not an Ogg file" \
  "Resources: cannot load \"Levels/Level1/DoorClosed\": $res/Levels/Level1/DoorClosed.svg" \
  "going on without \"Levels/Level1/DoorClosed\", which does not load" \
  "Resources: cannot load \"GuidePanel\": $res/GuidePanel.json:2:1: bad JSON" \
  "instantiate: no template \"GuidePanel\"" \
  "[ERROR] Failed to init TabManager:{0}, text is null" \
  "Configs/TipCfg:2:1: bad JSON"; do
  grep -qF -- "$line" <<<"$out" || { echo "damaged_resources: the output lacks: $line"; status=1; }
done
exit $status
