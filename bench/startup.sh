#!/usr/bin/env bash
# Start-up under Xvfb, to the first mapped window and to its first drawing, and the peak resident
# memory up to that first drawing: the game against an empty Qt Widgets window built with the same
# flags, and against sgt-fifteen when it is installed; runs interleaved, medians.
#
#   bench/setup                  # once: installs what this benchmark needs (sgt-puzzles, xvfb)
#   bench/startup.sh [runs] [build-folder]     (default: 20 runs, build-release)
#   TOBBLE_STARTUP_ALSO=before:/path/to/an/older/tobble-puzzle bench/startup.sh   # adds a program
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-20}"
build="${2:-$root/build-release}"
for t in tobble-puzzle bench/EmptyWindow bench/map-timer; do
  [ -x "$build/$t" ] || { echo "missing $build/$t: cmake --build $build --target tobble-puzzle EmptyWindow map-timer" >&2; exit 2; }
done

work="$(mktemp -d)"
bus="" xvfb=""
trap 'kill "$xvfb" $bus 2>/dev/null || true; rm -rf "$work"' EXIT
# A fresh home for the game's settings and caches, so every run starts as a first run does.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
source "$root/bench/private-display.sh"
start_private_display
# A session bus, as a desktop has one: without it every Qt and GTK program would try to start one
# for the screen reader's bridge, and time that no player sees would be counted.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/bus-address" 4>"$work/bus-pid"
bus="$(cat "$work/bus-pid")"
export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/bus-address")"
start_accessibility_bus

programs=("game:$build/tobble-puzzle" "empty:$build/bench/EmptyWindow")
if [ -x /usr/games/sgt-fifteen ]; then programs+=("sgt-fifteen:/usr/games/sgt-fifteen"); fi
if [ -n "${TOBBLE_STARTUP_ALSO:-}" ]; then programs+=("$TOBBLE_STARTUP_ALSO"); fi
# TOBBLE_STARTUP_RECORDS=1: the game again with a settings folder holding the records at their
# fullest (RecordsBench --make), beside the same start through the same wrapper with none.
if [ -n "${TOBBLE_STARTUP_RECORDS:-}" ]; then
  mkdir -p "$work/full-config" "$work/none-config"
  "$build/bench/RecordsBench" --make "$work/full-config"
  for kind in full none; do
    printf '#!/bin/sh\nXDG_CONFIG_HOME=%s exec %s "$@"\n' "$work/$kind-config" "$build/tobble-puzzle" > "$work/game-$kind.sh"
    chmod +x "$work/game-$kind.sh"
  done
  programs+=("game-none-records:$work/game-none.sh" "game-full-records:$work/game-full.sh")
fi
for p in "${programs[@]}"; do : > "$work/${p%%:*}"; done
"$build/bench/map-timer" "$build/bench/EmptyWindow" >/dev/null  # warm the file cache
"$build/bench/map-timer" "$build/tobble-puzzle" >/dev/null
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    "$build/bench/map-timer" "${p#*:}" >> "$work/${p%%:*}"
  done
done

median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for p in "${programs[@]}"; do
  f="$work/${p%%:*}"
  cut -d' ' -f1 "$f" > "$f.mapped"
  cut -d' ' -f2 "$f" > "$f.drawn"
  cut -d' ' -f3 "$f" | awk '{printf "%.1f\n", $1 / 1024}' > "$f.rss"
done
empty_mapped="$(median "$work/empty.mapped")" empty_drawn="$(median "$work/empty.drawn")"
empty_rss="$(median "$work/empty.rss")"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
printf '%-12s %10s %10s %10s %10s   %10s %10s   %9s %9s %9s\n' program mapped min max vs-empty drawn vs-empty \
  peak-rss min max
for p in "${programs[@]}"; do
  f="$work/${p%%:*}"
  m="$(median "$f.mapped")" d="$(median "$f.drawn")" r="$(median "$f.rss")"
  printf '%-12s %8.1fms %8.1fms %8.1fms %10s   %8.1fms %10s   %7.1fMB %7.1fMB %7.1fMB\n' "${p%%:*}" "$m" \
    "$(sort -n "$f.mapped" | head -1)" "$(sort -n "$f.mapped" | tail -1)" "$(ratio "$m" "$empty_mapped")" \
    "$d" "$(ratio "$d" "$empty_drawn")" "$r" "$(sort -n "$f.rss" | head -1)" "$(sort -n "$f.rss" | tail -1)"
done
echo "($runs runs each, interleaved; mapped: from start to the first mapped window; drawn: to the"
echo " first drawing into it; peak-rss: the most resident memory (VmHWM) up to that drawing, the"
echo " program stopped as the drawing is reported (empty window: $empty_rss MB). Qt connects the screen"
echo " reader's bridge when a control first has text: an empty window does that after its map, a"
echo " window with text before it.)"
