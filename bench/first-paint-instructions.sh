#!/usr/bin/env bash
# Instructions from start to the end of the first paint (callgrind, dumped as the first
# QWidgetRepaintManager::paintAndFlush returns): the game against an empty Qt Widgets window built
# with the same flags (bench/EmptyWindow), counted over all threads and over the window's thread
# alone, and the game's ratio to the empty window. Each program runs as a first-time player's:
# under Xvfb, on a private session bus (dbus-run-session) with the accessibility bus's launcher
# running, with empty XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_DATA_HOME of its own, so no settings
# and no kept solver tables; the solver's tables are those made with the game (pattern-tables.bin
# beside the program in the build tree, as a package installs them in the game's data folder).
# A repeat run differs by about 0.1 %.
#
#   bench/first-paint-instructions.sh [runs] [build-folder]   (default: 1 run, build-release)
#   TOBBLE_FIRSTPAINT_ALSO=before:/path/to/an/older/tobble-puzzle bench/first-paint-instructions.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-1}"
build="${2:-$root/build-release}"
for t in tobble-puzzle bench/EmptyWindow; do
  [ -x "$build/$t" ] || { echo "missing $build/$t: cmake --build $build --target tobble-puzzle EmptyWindow" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
# A session bus of the benchmark's own for all the runs.
if [ -z "${TOBBLE_FIRSTPAINT_BUS:-}" ]; then
  exec env TOBBLE_FIRSTPAINT_BUS=1 dbus-run-session -- "$0" "$@" 2> >(grep -v -e "Failed to set fd limit" -e "dbus-daemon\\[" >&2)
fi

work="$(mktemp -d)"
xvfb=""
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
source "$root/bench/private-display.sh"
start_private_display
start_accessibility_bus

# count PROGRAM THREADS: the instructions to the end of the first paint, over all threads
# ("no": callgrind counts every thread together) or the window's thread ("yes": the dump names
# each thread, and the first paint's dump holds the window's thread only).
count() {
  local program="$1" separate="$2" run="$work/run-$RANDOM$RANDOM" pid first=""
  mkdir -p "$run"
  XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_DATA_HOME="$run/data" \
    valgrind --tool=callgrind --separate-threads="$separate" \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' \
    --callgrind-out-file="$run/out.%p" "$program" >/dev/null 2>"$run/valgrind.log" &
  pid=$!
  for _ in $(seq 1200); do
    first="$(ls "$run"/out.*.1 "$run"/out.*.1-01 2>/dev/null | head -1 || true)"
    [ -n "$first" ] && grep -q '^totals:' "$first" 2>/dev/null && break
    first=""
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$first" ] || { echo "no first paint from $program within two minutes:" >&2; cat "$run/valgrind.log" >&2; exit 1; }
  awk '/^totals:/ {print $2}' "$first"
  rm -rf "$run"
}

programs=("game:$build/tobble-puzzle" "empty:$build/bench/EmptyWindow")
if [ -n "${TOBBLE_FIRSTPAINT_ALSO:-}" ]; then programs+=("$TOBBLE_FIRSTPAINT_ALSO"); fi
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    count "${p#*:}" no >> "$work/${p%%:*}.all"
    count "${p#*:}" yes >> "$work/${p%%:*}.window"
  done
done

median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
millions() { awk -v a="$1" 'BEGIN {printf "%.1f M", a / 1e6}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
empty_all="$(median "$work/empty.all")" empty_window="$(median "$work/empty.window")"
printf '%-12s %12s %9s   %15s %9s\n' program "all threads" vs-empty "window's thread" vs-empty
for p in "${programs[@]}"; do
  a="$(median "$work/${p%%:*}.all")" w="$(median "$work/${p%%:*}.window")"
  printf '%-12s %12s %9s   %15s %9s\n' "${p%%:*}" "$(millions "$a")" "$(ratio "$a" "$empty_all")" \
    "$(millions "$w")" "$(ratio "$w" "$empty_window")"
done
echo "(instructions to the end of the first paint, callgrind; $runs run(s) each, medians; a first-time"
echo " player: no settings, no kept tables, the tables made with the game beside the program)"
