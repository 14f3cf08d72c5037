#!/usr/bin/env bash
# The manual page documents what the game itself tells: every option --help lists, every key in
# "How to play", and every file the game keeps for the player.
# Usage: man_page_test.sh <program> <source folder>
set -uo pipefail
game="$1" source="$2"
man="$source/packaging/tobble-puzzle.6"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The page as text: groff's escaped hyphens and font switches dropped.
page="$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/^\.[A-Z]* //' "$man")"

for option in $(QT_QPA_PLATFORM=offscreen "$game" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "option $option is not in the manual page"
done

# The keys of the table in How to play, each on its own ("Tab, Shift+Tab" is two).
keys="$(grep -o '<b>[^<]*</b></td><td>' "$source/mainwindow/HowToPlay.cpp" | sed 's#<b>\(.*\)</b></td><td>#\1#')"
while IFS= read -r cell; do
  IFS=',' read -ra parts <<<"$cell"
  for key in "${parts[@]}"; do
    key="$(sed 's/^ *//; s/ *$//' <<<"$key")"
    grep -qiF -- "$key" <<<"$page" || fail "key $key of How to play is not in the manual page"
  done
done <<<"$keys"

# The files the game keeps beside its settings, and the solver's tables.
for file in $(grep -oh '"/[A-Za-z-]*\.\(json\|bin\)"' "$source"/storage/*.cpp "$source"/solver/*.cpp | tr -d '"/' | sort -u); do
  grep -qF -- "$file" <<<"$page" || fail "file $file is not in the manual page"
done

if [ $failures -ne 0 ]; then
  echo "$failures thing(s) missing from the manual page"
  exit 1
fi
echo "the manual page documents every option, key and file"
