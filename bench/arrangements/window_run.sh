#!/usr/bin/env bash
# arrangements for N = M = 10 with no delay as a whole program in a window:
# the three numbers come on standard input, the key that ends the rows is
# typed into the window with xdotool as soon as it is there (it waits in
# the queue until the last row). Prints the wall time and the largest
# resident memory of the run, and the threads of the program while it
# draws. Run it on a display, for example a virtual one:
#   xvfb-run -a -s "-screen 0 1024x768x24" bench/arrangements/window_run.sh
set -euo pipefail
program="${1:-build/bin/arrangements}"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
printf '10\n10\n0\n\n' | /usr/bin/time -o "$report" -f "wall %e s, max RSS %M KB" "$program" \
  >/dev/null &
timer=$!
window="$(xdotool search --sync --name '^arrangements$' | head -n 1)"
pid="$(pgrep -P "$timer" | head -n 1)"
echo "threads while drawing: $(ls "/proc/$pid/task" | wc -l)"
xdotool key --window "$window" space
wait "$timer"
cat "$report"
