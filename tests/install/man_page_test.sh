#!/usr/bin/env bash
# The manual page documents what the game itself tells: every option --help lists, every key of
# the table of the window's commands with what it does, the keys How to play lists besides them,
# and every file the game keeps for the player. It reads the page as the build made it.
# Usage: man_page_test.sh <program> <tobble-man-keys> <built page, .gz> <source folder>
set -uo pipefail
game="$1" keys="$2" man="$3" source="$4"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Roff text as it reads: escaped hyphens and font switches dropped.
plain() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g'; }
roff="$(gzip -dc "$man")" || { echo "FAIL: cannot read $man"; exit 1; }
page="$(plain <<<"$roff" | sed -e 's/^\.[A-Z]* //')"
# The page in one line, for words that run over several.
flat="$(grep -v '^\.\(B\|PP\|TP\|SH\)$' <<<"$page" | tr '\n' ' ' | tr -s ' ')"

grep -q '@TOBBLE_' <<<"$roff" && fail "a key list was not put into the page"

for option in $(QT_QPA_PLATFORM=offscreen "$game" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "option $option is not in the manual page"
done

# Each command's key in bold on its own line, followed by what the table says it does.
commands=0
while IFS=$'\t' read -r key words; do
  if [ -n "$words" ]; then
    commands=$((commands + 1))
    grep -qxF -- ".B $key" <<<"$roff" || fail "key $key is not in bold in the manual page"
    words="$(plain <<<"$words")"
    grep -qF -- "$key $words" <<<"$flat" || fail "the manual page does not say that $key $words"
    continue
  fi
  # A key How to play lists besides the commands' ("Tab, Shift+Tab" is two).
  IFS=',' read -ra each <<<"$key"
  for one in "${each[@]}"; do
    one="$(sed 's/^ *//; s/ *$//' <<<"$one")"
    grep -qiF -- "$one" <<<"$page" || fail "key $one of How to play is not in the manual page"
  done
done < <("$keys" --list)
[ "$commands" -gt 0 ] || fail "the table of commands named no key"

# The files the game keeps beside its settings, and the solver's tables.
for file in $(grep -oh '"/[A-Za-z-]*\.\(json\|bin\)"' "$source"/storage/*.cpp "$source"/solver/*.cpp | tr -d '"/' | sort -u); do
  grep -qF -- "$file" <<<"$page" || fail "file $file is not in the manual page"
done

if [ $failures -ne 0 ]; then
  echo "$failures thing(s) missing from the manual page"
  exit 1
fi
echo "the manual page documents every option, key ($commands commands) and file"
