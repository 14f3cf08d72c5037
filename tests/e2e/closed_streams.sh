#!/usr/bin/env bash
# Fault: started with standard error closed (2>&-), the game's start-up took descriptor 2 for a
# file of its own and later closed it: some runs ended with status 1 and no window, some never
# ended. Started eight times with all three standard streams closed, it starts and ends as
# asked (--check-data: start, report the sound folder, quit) every time.
# Usage (under an X server): closed_streams.sh GAME
set -u
game="$1"
for run in 1 2 3 4 5 6 7 8; do
  timeout 60 "$game" --check-data <&- >&- 2>&-
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: run $run with its standard streams closed ended with status $status"
    exit 1
  fi
done
echo "eight runs with closed standard streams, each status 0"
