#!/usr/bin/env bash
# arrangements for N = M = 10 with no delay as a whole program in a window:
# the three numbers come on standard input, the key that ends the rows is
# typed into the window with xdotool as soon as it shows (it waits in the
# queue until the last row). Prints the wall time and the largest resident
# memory of the run, and the threads of the program while it draws. The
# window is on a virtual X server of the script's own.
#   bench/arrangements/window_run.sh [PROGRAM]    (default build/bin/arrangements)
set -euo pipefail
KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=bench/support/own_display.sh
source "$KIT_ROOT/bench/support/own_display.sh"
program="${1:-$KIT_ROOT/build/bin/arrangements}"
report="$(mktemp)"
timer=""
cleanup() {
  if [ -n "$timer" ]; then kill "$timer" 2>/dev/null || true; fi
  stop_own_display
  rm -f "$report"
}
trap cleanup EXIT
start_own_display
printf '10\n10\n0\n\n' | /usr/bin/time -o "$report" -f "wall %e s, max RSS %M KB" "$program" \
  >/dev/null &
timer=$!
# The program's window once it is mapped: SDL makes others that are never
# shown, and a key sent to one of those is lost.
window="$(timeout 20 xdotool search --sync --onlyvisible --name '^arrangements$' | head -n 1)"
pid="$(pgrep -P "$timer" | head -n 1)"
echo "threads while drawing: $(ls "/proc/$pid/task" | wc -l)"
xdotool windowfocus --sync "$window"
xdotool key space
wait "$timer"
timer=""
cat "$report"
