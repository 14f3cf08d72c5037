#!/usr/bin/env bash
# Installs the game into a temporary prefix and starts it from there, as a user would, with
# nothing of the build tree in reach: it must find its sounds, answer --help and --version
# without a display, refuse a display that does not exist in one plain line, and ship a
# desktop entry and metainfo that the validators accept.
# Usage: install_test.sh <build folder> <source folder> <version> <application id>
set -uo pipefail
build="$1" source="$2" version="$3" appid="$4"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

game="$(find "$prefix" -type f -name tobble-puzzle -perm -u+x | head -n 1)"
sounds="$(dirname "$(find "$prefix" -type f -name letsgo.wav | head -n 1)")"
[ -x "$game" ] || { echo "FAIL: no installed program below $prefix"; exit 1; }
echo "installed program: ${game#$prefix/}, sounds: ${sounds#$prefix/}"

# A clean environment: no DISPLAY, no build folder on PATH or as the working folder, and
# standard data folders that hold nothing (so an installed package cannot answer for us).
run() {
  (cd / && env -i HOME="$tmp/home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$tmp/run" \
      XDG_DATA_HOME="$tmp/home/.local/share" XDG_DATA_DIRS="$tmp/none" XDG_CONFIG_HOME="$tmp/home/.config" "$@")
}
mkdir -p "$tmp/home" "$tmp/run" && chmod 700 "$tmp/run"

# The installed game starts offscreen and plays its sounds from the installed data folder.
out="$(run QT_QPA_PLATFORM=offscreen "$game" --check-data 2>"$tmp/err")"; rc=$?
player="$(find "$prefix" -type f -name libtobble-sound.so | head -n 1)"
if [ $rc -eq 0 ] && [ "$(head -n 1 <<<"$out")" = "sounds: $sounds (start.wav yipee.wav letsgo.wav)" ]; then
  pass "installed game found its sounds: $(head -n 1 <<<"$out")"
else
  fail "--check-data gave status $rc and '$out' (expected the sounds in $sounds)"; cat "$tmp/err"
fi
# ... and its sound player, the plug-in that loads the audio libraries when a sound first plays.
if [ -n "$player" ] && [ "$(sed -n 2p <<<"$out")" = "sound player: $player" ]; then
  pass "installed game found its sound player: ${player#$prefix/}"
else
  fail "--check-data did not name the installed sound player ($player): '$out'"
fi

# The solver's tables were made when the game was built and lie with its data: --solve with an
# empty cache reads them and makes nothing.
tables="$(find "$prefix" -type f -name pattern-tables.bin | head -n 1)"
cache="$tmp/empty-cache"
out="$(XDG_CACHE_HOME="$cache" run "$game" --solve "1 2 3 4 5 6 7 8 9 10 11 12 13 0 14 15" 2>&1)"; rc=$?
if [ -n "$tables" ] && [ "$(dirname "$tables")" = "$sounds" ] && [ $rc -eq 0 ] \
   && grep -q "Optimal length: 2" <<<"$out" && ! grep -q "Making" <<<"$out" && [ ! -e "$cache" ]; then
  pass "installed tables read by --solve: ${tables#$prefix/}"
else
  fail "--solve did not use the installed tables ($tables): status $rc, '$out'"
fi

# --version and --help need no display.
out="$(run "$game" --version 2>&1)"; rc=$?
[ $rc -eq 0 ] && [ "$out" = "tobble-puzzle (Tobble's Puzzle Time) $version" ] \
  && pass "--version: $out" || fail "--version gave status $rc and '$out'"
out="$(run "$game" --help 2>&1)"; rc=$?
[ $rc -eq 0 ] && grep -q -- "--check-data" <<<"$out" && grep -q -- "--version" <<<"$out" \
  && pass "--help without a display" || fail "--help gave status $rc and '$out'"

# A display that does not exist: one plain line and status 1, not Qt's abort.
n=250
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
out="$(run DISPLAY=":$n" timeout 20 "$game" 2>&1)"; rc=$?
if [ $rc -eq 1 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -q "cannot open the display :$n" <<<"$out"; then
  pass "display :$n refused: $out"
else
  fail "DISPLAY=:$n gave status $rc and '$out'"
fi

# Standard error a pipe that is full and that nobody reads: the game still ends at once with status 1
# (the line is offered, never waited on).
status="$(python3 - "$game" ":$n" "$tmp" <<'PY'
import fcntl, os, subprocess, sys
game, display, tmp = sys.argv[1:4]
r, w = os.pipe()
fcntl.fcntl(w, fcntl.F_SETFL, os.O_NONBLOCK)
try:
    while True:
        os.write(w, b"x" * 4096)
except BlockingIOError:
    pass
fcntl.fcntl(w, fcntl.F_SETFL, 0)
env = {"HOME": tmp + "/home", "PATH": "/usr/bin:/bin", "XDG_RUNTIME_DIR": tmp + "/run", "DISPLAY": display}
try:
    print(subprocess.run([game], stderr=w, env=env, timeout=20, cwd="/").returncode)
except subprocess.TimeoutExpired:
    print("still running after 20 s")
PY
)"
[ "$status" = 1 ] && pass "display $n refused with standard error a full pipe: status 1" \
  || fail "with standard error a full pipe, an unreachable display gave: $status"

# A Wayland socket that a compositor left behind, in a Wayland session or only named outside one:
# one line that says which display systems were tried and why each failed, not Qt's abort.
python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' "$tmp/run/wayland-7"
for session in XDG_SESSION_TYPE=wayland XDG_SESSION_TYPE=; do
  out="$(run WAYLAND_DISPLAY=wayland-7 "$session" timeout 20 "$game" 2>&1)"; rc=$?
  if [ $rc -eq 1 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -q "Wayland: nobody answers on $tmp/run/wayland-7" <<<"$out" \
     && grep -q "X: DISPLAY is not set" <<<"$out"; then
    pass "a stale Wayland socket ($session): $out"
  else
    fail "a stale Wayland socket ($session) gave status $rc and '$out'"
  fi
done

# A display that refuses the game (it wants a cookie the game does not hold): one line again, with
# the server's reason, and no second copy of it from the X library.
n=$((n + 1))
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
xauth -q -f "$tmp/server-auth" add ":$n" . "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
mkfifo "$tmp/ready"
Xvfb ":$n" -auth "$tmp/server-auth" -nolisten tcp -displayfd 3 3>"$tmp/ready" >/dev/null 2>&1 &
xvfb=$!
if read -r -t 20 _ <"$tmp/ready"; then
  out="$(run DISPLAY=":$n" timeout 20 "$game" 2>&1)"; rc=$?
  if [ $rc -eq 1 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -q "cannot open the display :$n (.\+)" <<<"$out"; then
    pass "display :$n refused the game: $out"
  else
    fail "a display that refuses the game gave status $rc and '$out'"
  fi
else
  fail "Xvfb :$n did not start"
fi
kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null

# The desktop entry and the metainfo, as installed.
desktop="$prefix/share/applications/$appid.desktop"
metainfo="$prefix/share/metainfo/$appid.metainfo.xml"
if out="$(desktop-file-validate "$desktop" 2>&1)" && [ -z "$out" ]; then
  pass "desktop-file-validate $appid.desktop: no remarks"
else
  fail "desktop-file-validate: $out"
fi
if out="$(appstreamcli validate --no-net "$metainfo" 2>&1)"; then
  pass "appstreamcli validate --no-net: $(tail -n 1 <<<"$out")"
else
  fail "appstreamcli validate --no-net: $out"
fi
grep -q "<binary>$(basename "$game")</binary>" "$metainfo" || fail "metainfo does not provide the installed program"
# Both speak Thai, from the game's own translation; the desktop is told when the window is up.
grep -q "^Name\[th\]=..*" "$desktop" && grep -q "^Comment\[th\]=..*" "$desktop" \
  && pass "desktop entry in Thai: $(grep '^Name\[th\]=' "$desktop")" || fail "desktop entry has no Thai name and comment"
grep -q '^StartupNotify=true$' "$desktop" || fail "desktop entry without StartupNotify=true"
# "Open with" offers the game for the pictures it opens, and hands it the file.
grep -q '^Exec=tobble-puzzle %f$' "$desktop" || fail "desktop entry does not hand the game a file (Exec ... %f)"
for type in image/jpeg image/png image/bmp image/gif; do
  grep -q "^MimeType=\(.*;\)\?$type;" "$desktop" || fail "desktop entry does not open $type"
done
grep -q '<summary xml:lang="th">..*</summary>' "$metainfo" && grep -q '<p xml:lang="th">' "$metainfo" \
  && pass "metainfo in Thai" || fail "metainfo has no Thai summary and description"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release notes for $version"
grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
# Each screenshot the metainfo names is one the test suite took and the sources hold.
for shot in $(grep -o '[a-z-]*\.png</image>' "$metainfo" | sed 's#</image>##'); do
  [ -s "$source/packaging/screenshots/$shot" ] || fail "screenshot $shot is not in packaging/screenshots"
done

# Icons for the desktop's menu, the manual page and the licence.
for size in 16 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$appid.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$appid.svg" ] || fail "no scalable icon"
[ -s "$prefix/share/icons/hicolor/symbolic/apps/$appid-symbolic.svg" ] || fail "no symbolic icon"
[ -s "$prefix/share/man/man6/tobble-puzzle.6.gz" ] || fail "no manual page"
[ -s "$prefix/share/doc/tobble-puzzle/copyright" ] || fail "no copyright file"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all install checks passed"
