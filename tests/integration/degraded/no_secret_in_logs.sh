#!/usr/bin/env bash
# no_secret_in_logs.sh OTGAME OTSAVE ASSETS WALKTHROUGHS WORK: plays walkthroughs that reach the
# plugin (ads, analytics, the game centre) with every log line on, starts from a damaged save and
# runs otsave's failures, then scans everything written (otgame.log, analytics.log,
# othersdk.log, stdout and stderr) for the secrets: the save's key (the application identifier)
# and the launch key that deciphers the plugin's configurations, both read from the project
# settings.
set -u
otgame="$1"; otsave="$2"; assets="$3"; walkthroughs="$4"; work="$5"
settings="$assets/Resources/ProjectSettings.json"
setting() { sed -n "s/^ *\"$1\": *\"\\([^\"]*\\)\".*/\\1/p" "$settings"; }
save_key="$(setting applicationIdentifier)"
launch_key="$(setting launchKey)"
if [ -z "$save_key" ] || [ -z "$launch_key" ]; then echo "no_secret_in_logs: cannot read the keys from $settings"; exit 1; fi
rm -rf "$work"
mkdir -p "$work/shots"
cd "$work"
status=0
run() {  # NAME COMMAND...: the command's output goes to NAME.out
  local name="$1"; shift
  "$@" >"$work/$name.out" 2>&1
  echo "$name: exit status $?"
}
for script in Level1Hints AdsNoFill ChannelOppo; do
  run "$script" "$otgame" --script "$walkthroughs/$script.script" --data-dir "$work/data-$script" --log-level debug
done
# A save that does not decipher, then otsave on it with the default key and with another one.
mkdir -p "$work/data-damaged"
head -c 300 /dev/urandom > "$work/data-damaged/UserData.oltra"
cp "$work/data-damaged/UserData.oltra" "$work/damaged.oltra"
run damaged-save "$otgame" --headless --frames 30 --data-dir "$work/data-damaged" --log-level debug
# The default data folder is named after the application identifier, so paths into it hold the
# save's key as a folder name (a fact on disk, not a secret kept); they are taken out of the scan.
home_data="$work/home/.local/share/$save_key"
mkdir -p "$home_data"
cp "$work/damaged.oltra" "$home_data/UserData.oltra"
run default-folder env -u XDG_DATA_HOME HOME="$work/home" "$otgame" --headless --frames 30 --log-level debug
run otsave-decode "$otsave" decode "$work/damaged.oltra"
run otsave-decrypt sh -c "'$otsave' decrypt --key-setting launchKey < '$work/damaged.oltra'"
run otsave-encode sh -c "echo '{\"Levels\": 3}' | '$otsave' encode '$work/encoded.oltra'"

# The scan must have something to read: the plugin's logs were written.
for log in data-Level1Hints/analytics.log data-ChannelOppo/othersdk.log data-damaged/otgame.log \
  "home/.local/share/$save_key/otgame.log"; do
  [ -s "$work/$log" ] || { echo "no_secret_in_logs: $log was not written"; status=1; }
done
files="$(find "$work" -name '*.log' -o -name '*.out')"
for secret in "$save_key" "$launch_key"; do
  # shellcheck disable=SC2086
  if hits="$(grep -nF -- "$secret" $files | grep -vF -- "$home_data")"; then
    echo "no_secret_in_logs: a secret is written out:"
    printf '%s\n' "$hits"
    status=1
  fi
done
[ $status = 0 ] && echo "no_secret_in_logs: no secret in $(echo "$files" | wc -l) files"
exit $status
