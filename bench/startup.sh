#!/usr/bin/env bash
# Start-up under Xvfb, to the first mapped window and to its first drawing: the game against an
# empty Qt Widgets window built with the same flags, and against sgt-fifteen when it is installed;
# runs interleaved, medians.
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
bus=""
trap 'kill "$xvfb" $bus 2>/dev/null || true; rm -rf "$work"' EXIT
# A fresh home for the game's settings and caches, so every run starts as a first run does.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
# A display number nobody holds: neither a lock file nor a socket of that number.
display=""
for n in $(shuf -i 500-899 -n 40); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 2; }
# A session bus, as a desktop has one: without it every Qt and GTK program would try to start one
# for the screen reader's bridge, and time that no player sees would be counted.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/bus-address" 4>"$work/bus-pid"
bus="$(cat "$work/bus-pid")"
export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/bus-address")"
# And, as on a desktop, the accessibility bus's launcher runs from the first run on (the first GTK
# program would start it half-way through the runs otherwise).
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true

programs=("game:$build/tobble-puzzle" "empty:$build/bench/EmptyWindow")
if [ -x /usr/games/sgt-fifteen ]; then programs+=("sgt-fifteen:/usr/games/sgt-fifteen"); fi
if [ -n "${TOBBLE_STARTUP_ALSO:-}" ]; then programs+=("$TOBBLE_STARTUP_ALSO"); fi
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
done
empty_mapped="$(median "$work/empty.mapped")" empty_drawn="$(median "$work/empty.drawn")"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
printf '%-12s %10s %10s %10s %10s   %10s %10s\n' program mapped min max vs-empty drawn vs-empty
for p in "${programs[@]}"; do
  f="$work/${p%%:*}"
  m="$(median "$f.mapped")" d="$(median "$f.drawn")"
  printf '%-12s %8.1fms %8.1fms %8.1fms %10s   %8.1fms %10s\n' "${p%%:*}" "$m" "$(sort -n "$f.mapped" | head -1)" \
    "$(sort -n "$f.mapped" | tail -1)" "$(ratio "$m" "$empty_mapped")" "$d" "$(ratio "$d" "$empty_drawn")"
done
echo "($runs runs each, interleaved; mapped: from start to the first mapped window; drawn: to the"
echo " first drawing into it. Qt connects the screen reader's bridge when a control first has text:"
echo " an empty window does that after its map, a window with text before it.)"
