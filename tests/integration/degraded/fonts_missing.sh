#!/usr/bin/env bash
# fonts_missing.sh OTGAME WORK: the player on a machine without one of its fonts, found through
# the real look-up pointed at a folder (OT_FONT_DIR) that lacks it. Each case names the file
# looked for and the Debian package to install, once, and the game still runs.
set -u
otgame="$1"; work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work"
mkdir -p "$work/none" "$work/latin-only/truetype/dejavu"
ln -s /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$work/latin-only/truetype/dejavu/DejaVuSans.ttf"
status=0
check() {  # FONT_DIR TEXT OPTION...
  local dir="$1" text="$2"; shift 2
  echo "== OT_FONT_DIR=$dir $*"
  OT_FONT_DIR="$dir" "$here/../player/run_expect.sh" --once 0 "$text" "$otgame" --headless --frames 30 \
    --data-dir "$work/data" "$@" || status=1
}
check "$work/none" "no font found (looked for $work/none/truetype/dejavu/DejaVuSans.ttf, $work/none/dejavu/DejaVuSans.ttf); install the Debian package fonts-dejavu-core"
check "$work/latin-only" "wqy-microhei.ttc); install the Debian package fonts-wqy-microhei" --lang zh-cn
exit $status
