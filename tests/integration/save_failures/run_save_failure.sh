#!/usr/bin/env bash
# run_save_failure.sh FAULT WORKDIR OTGAME LANG MESSAGE: the real player's saves failing for a
# real reason, FAULT one of
#   readonly     the data folder bind-mounted read-only (EROFS), in a mount namespace of its own
#   full         the data folder on a tmpfs filled to the last byte (ENOSPC), likewise
#   permission   the data folder 0500, its log 0400, and the player without the right to override
#                file modes
#   firstrun     an empty data folder bind-mounted read-only: the first run's own save fails
# A first run leaves a save and its backup. The failing run (language LANG) saves twice: the
# first failure shows the notice, reading MESSAGE; once gone it does not come back for the second.
# Afterwards the save and the backup are byte for byte those of the first run and no temporary
# file is left. With the cause gone, a third run saves what it unlocks. Exit 77 (skipped) when
# the fault cannot be made on this machine.
set -eu
fault="$1"; work="$2"; otgame="$3"; lang="$4"; message="$5"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*" >&2; exit 1; }

# What the player is started through (nothing, or a command that takes rights away).
through=()
# Runs the player on the work folder's data with the script given on stdin.
play() {
  local name="$1"; shift
  cat > "$work/$name.script"
  "${through[@]}" "$otgame" --script "$work/$name.script" --data-dir "$work/data" --lang "$lang" "$@" 2> "$work/$name.err" ||
    { cat "$work/$name.err" >&2; fail "the $name run failed"; }
}

failing_run() {
  play failing <<SCRIPT
option --level s1
option --ads debug
frames 5
# a video watched for the hint: the hint is unlocked and saved
tap @OTUICanvas/GameUI/TopBar/TipBtn
frames 20
expect object @OTUICanvas/GameUI/TipPanel active
expect object @OTSaveNotice/Box active
expect text @OTSaveNotice/Box/Message $message
screenshot shots/notice.png
wait 6.5
expect object @OTSaveNotice/Box inactive
# the answer: saved again, failing again, and the player is not told again
tap @OTUICanvas/GameUI/TipPanel/Box/GetAnswerBtn
frames 20
expect object @OTUICanvas/GameUI/AnswerPanel active
expect object @OTSaveNotice/Box inactive
expect saved s1 nothing
SCRIPT
  grep -q "progress not saved: " "$work/failing.err" || fail "the failure was not logged"
}

retry_run() {
  play retry <<SCRIPT
option --level s1
option --ads debug
frames 5
tap @OTUICanvas/GameUI/TopBar/TipBtn
frames 20
expect saved s1 hint
SCRIPT
  if grep -q "progress not saved" "$work/retry.err"; then fail "the save failed with the cause gone"; fi
}

# What the failing run must leave: the first run's save and backup, nothing more.
check_untouched() {
  cmp -s "$work/data/UserData.oltra" "$work/before.save" || fail "the save changed"
  cmp -s "$work/data/UserData.oltra.bak" "$work/before.bak" || fail "the backup changed"
  local left
  left=$(cd "$work/data" && ls -A | grep -E '^UserData\.oltra\.(tmp-|bak-new)' || true)
  [ -z "$left" ] || fail "files left behind: $left"
}

case "$fault" in inner-*) cd "$work" ;; esac
case "$fault" in
  inner-readonly)
    mount --bind "$work/data" "$work/data" && mount -o remount,bind,ro "$work/data" || exit 77
    failing_run
    grep -c "otgame.log: cannot open the log: Read-only file system" "$work/failing.err" | grep -qx 1 ||
      fail "the log that cannot be opened is not reported once on stderr"
    check_untouched
    mount -o remount,bind,rw "$work/data"
    retry_run
    exit 0 ;;
  inner-firstrun)
    mount --bind "$work/data" "$work/data" && mount -o remount,bind,ro "$work/data" || exit 77
    play firstrun <<SCRIPT
frames 30
expect object @OTSaveNotice/Box active
expect text @OTSaveNotice/Box/Message $message
SCRIPT
    [ -z "$(ls -A "$work/data")" ] || fail "files were made in the read-only folder"
    exit 0 ;;
  inner-full)
    mount -t tmpfs -o size=1m,mode=0700 tmpfs "$work/data" || exit 77
    cp -p "$work/before.save" "$work/data/UserData.oltra"
    cp -p "$work/before.bak" "$work/data/UserData.oltra.bak"
    dd if=/dev/zero of="$work/data/filler" bs=4k 2>/dev/null || true
    failing_run
    rm "$work/data/filler"
    check_untouched
    retry_run
    exit 0 ;;
esac

rm -rf "$work"
mkdir -p "$work/data" "$work/shots"
cd "$work"
if [ "$fault" = firstrun ]; then
  unshare -m true 2>/dev/null || { echo "cannot make a mount namespace here" >&2; exit 77; }
  exec unshare -m "$0" "inner-$fault" "$work" "$otgame" "$lang" "$message"
fi
# A save and its backup: the first run's save, then the guide seen at the level's start.
"$otgame" --headless --level s1 --frames 10 --data-dir "$work/data" 2> "$work/first.err" ||
  { cat "$work/first.err" >&2; fail "the first run failed"; }
[ -f data/UserData.oltra.bak ] || fail "the first run left no backup"
cp data/UserData.oltra before.save
cp data/UserData.oltra.bak before.bak

case "$fault" in
  readonly|full)
    unshare -m true 2>/dev/null || { echo "cannot make a mount namespace here" >&2; exit 77; }
    exec unshare -m "$0" "inner-$fault" "$work" "$otgame" "$lang" "$message" ;;
  permission)
    chmod 0500 data
    chmod 0400 data/otgame.log
    if [ "$(id -u)" = 0 ]; then
      command -v setpriv > /dev/null || { echo "no setpriv to give up root's rights" >&2; exit 77; }
      # Root writes through file modes; without these rights it is held to them like anyone.
      through=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner --)
    fi
    failing_run
    grep -c "otgame.log: cannot open the log: Permission denied" "$work/failing.err" | grep -qx 1 ||
      fail "the log that cannot be opened is not reported once on stderr"
    check_untouched
    chmod 0700 data
    chmod 0600 data/otgame.log
    through=()
    retry_run ;;
  *) fail "unknown fault $fault" ;;
esac
