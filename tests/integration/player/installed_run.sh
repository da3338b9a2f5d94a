#!/usr/bin/env bash
# installed_run.sh BUILD_DIR WORK_DIR: installs the build into WORK_DIR/prefix and runs the
# installed programs from there: the player headless for a few frames with a screenshot (its
# assets must be the installed ones), otsave --help and otlevel --help. The desktop entry and the
# icon must be in place.
set -u
build="$1"; work="$2"
rm -rf "$work"
prefix="$work/prefix"
fail() { echo "installed_run: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work.install.log" 2>&1 || { cat "$work.install.log"; fail "cmake --install failed"; }
for f in bin/otgame bin/otsave bin/otlevel share/applications/otgame.desktop \
         share/icons/hicolor/scalable/apps/otgame.svg share/otgame/assets/Resources/ProjectSettings.json \
         share/otgame/assets/Scenes/Welcome.json share/otgame/assets/Icon/otgame.svg; do
  [ -e "$prefix/$f" ] || fail "the install lacks $f"
done

# From another folder, so nothing is found by the working directory.
cd "$work" || fail "no work folder"
out="$("$prefix/bin/otgame" --headless --frames 5 --screenshot "$work/shot.png" --data-dir "$work/data" 2>&1)"
status=$?
printf '%s\n' "$out"
[ "$status" = 0 ] || fail "the installed otgame exited with $status"
grep -qF "assets $prefix/share/otgame/assets" <<<"$out" || fail "the installed otgame did not use the installed assets"
[ -s "$work/shot.png" ] || fail "no screenshot written"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is no PNG"

"$prefix/bin/otgame" --version | grep -q "^Escape " || fail "otgame --version does not name the product"
# The tools run from the prefix: their help comes, on stdout, with success.
for tool in otsave otlevel; do
  "$prefix/bin/$tool" --help >"$work/$tool.help" 2>/dev/null || fail "$tool --help exits $?"
  grep -qi "usage" "$work/$tool.help" || { cat "$work/$tool.help"; fail "$tool --help prints no usage"; }
done
echo "installed_run: ok"
