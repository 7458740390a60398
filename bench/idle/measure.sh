#!/usr/bin/env bash
# Processor use and memory of every program of the kit while it waits for
# input: each is started in a scratch copy of the demo classroom, led to the
# place where it waits (a menu, the screen saver, an editor, a prompt), left
# idle for SECONDS, and measured from /proc: the processor time it and its
# finished children took in that time (utime, stime, cutime, cstime) over
# the time passed, its peak and present memory (VmHWM, VmRSS) and its
# threads, and how often it woke: the switches into its threads a second
# (voluntary and forced, /proc/PID/task/*/status). Each runs twice: on the host's display (a window on the virtual
# X server for graphics, standard input a pipe for text) and on the
# headless screen with the real clock (TIVA_CLOCK=real). Programs that do
# not wait for input run to their end and show their whole run. The first
# row is the yardstick: a bare SDL program asleep on its window's events
# (build/bench/sdl_event_wait).
#
#   bench/idle/measure.sh [SECONDS]      (default 10; needs build/bin and build/bench)
#
# The windows are on a virtual X server of the script's own. Prints a
# Markdown table.
set -euo pipefail

KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# KIT_BIN=DIR measures the programs of another build, to compare with it.
BIN="${KIT_BIN:-$KIT_ROOT/build/bin}"
IDLE_SECONDS="${1:-10}"
# The time a program gets after its start (and after the keys that lead it
# to its wait) before it is measured.
SETTLE_SECONDS=3

# shellcheck source=bench/support/own_display.sh
source "$KIT_ROOT/bench/support/own_display.sh"

work="$(mktemp -d)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_own_display
  rm -rf "$work"
}
trap cleanup EXIT
start_own_display

room="$work/room"
saver_room="$work/saver-room"
"$KIT_ROOT/scripts/classroom.sh" "$room"
"$KIT_ROOT/scripts/classroom.sh" "$saver_room"
# The saver starts after two idle seconds.
sed -i 's/^TIME=[0-9]*/TIME=2/' "$saver_room/tiva.cfg"
# The teacher's drive F: is the classroom.
export TIVA_DRIVE_F="$room"

ticks="$(getconf CLK_TCK)"

# Processor ticks of a process and its finished children.
cpu_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat"; }
status_field() { awk -v f="$1:" '$1 == f {print $2}' "/proc/$2/status"; }
# Times the threads of a process were switched to after a sleep or a
# preemption, all of them together.
switches() {
  cat "/proc/$1"/task/*/status 2>/dev/null |
    awk '$1 ~ /^(non)?voluntary_ctxt_switches:$/ {n += $2} END {print n + 0}'
}

row() { printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$@"; }

# measure PROGRAM STATE DISPLAY DIR INPUT KEYS
#   DISPLAY  window: the text INPUT through a pipe, then KEYS typed into the
#            program's window with xdotool once it shows; pipe: the text
#            INPUT through a pipe, for a program without graphics;
#            headless: KEYS is the key script that leads there
measure() {
  local program="$1" state="$2" display="$3" dir="$4" input="$5" keys="$6"
  local fifo="$work/input" pid
  rm -f "$fifo"
  mkfifo "$fifo"
  if [ "$display" = yardstick ]; then
    "$KIT_ROOT/build/bench/$program" <"$fifo" >/dev/null 2>&1 &
  elif [ "$display" = headless ]; then
    (cd "$dir" && TIVA_DISPLAY=headless TIVA_CLOCK=real TIVA_KEYS="$keys wait 100000" \
      exec "$BIN/$program" <"$fifo" >/dev/null 2>&1) &
  else
    (cd "$dir" && TIVA_DISPLAY=window exec "$BIN/$program" <"$fifo" >/dev/null 2>&1) &
  fi
  pid=$!
  started+=("$pid")
  exec 3>"$fifo"
  printf '%b' "$input" >&3
  if [ "$display" = window ]; then
    local window
    window="$(timeout 20 xdotool search --sync --onlyvisible --name "^$program\$" | head -1)"
    sleep 1
    xdotool windowfocus --sync "$window"
    # shellcheck disable=SC2086  # KEYS is a list of key names
    if [ -n "$keys" ]; then xdotool key --delay 200 $keys; fi
  fi
  sleep "$SETTLE_SECONDS"
  local before after woken_before woken_after threads hwm rss
  before="$(cpu_ticks "$pid")"
  woken_before="$(switches "$pid")"
  sleep "$IDLE_SECONDS"
  after="$(cpu_ticks "$pid")"
  woken_after="$(switches "$pid")"
  hwm="$(status_field VmHWM "$pid")"
  rss="$(status_field VmRSS "$pid")"
  threads="$(status_field Threads "$pid")"
  kill "$pid" 2>/dev/null || true
  exec 3>&-
  wait "$pid" 2>/dev/null || true
  row "$program" "$state" "${display/yardstick/window}" \
    "$(awk -v t="$((after - before))" -v hz="$ticks" -v s="$IDLE_SECONDS" \
      'BEGIN {printf "%.1f %%", t * 100 / hz / s}')" \
    "$(awk -v w="$((woken_after - woken_before))" -v s="$IDLE_SECONDS" \
      'BEGIN {printf "%.1f", w / s}')" \
    "$((hwm / 1024)) MB" "$((rss / 1024)) MB" "$threads"
}

# run_to_end PROGRAM DIR: a program that does not wait for input.
run_to_end() {
  local program="$1" dir="$2" display figures
  for display in window headless; do
    figures="$(cd "$dir" && TIVA_DISPLAY="$display" TIVA_KEYS="" /usr/bin/time -f '%e %U %S %M' \
      "$BIN/$program" </dev/null 2>&1 >/dev/null | tail -1)"
    read -r elapsed user system peak_kb <<<"$figures"
    row "$program" "runs to its end in $elapsed s (no wait)" \
      "$([ "$display" = window ] && echo pipe || echo headless)" \
      "$(awk -v u="$user" -v s="$system" 'BEGIN {printf "%.2f s in all", u + s}')" "" \
      "$((peak_kb / 1024)) MB" "" 1
  done
}

# Material for the student viewer of computer 00 to show.
with_material() { cp "$KIT_ROOT/data/classroom/tiva.hlp" "$room/CLASS/PC00/v0.dan"; }
without_material() { rm -f "$room/CLASS/PC00/v0.dan" "$room/students/pc00/v0.dan"; }

echo "Idle for $IDLE_SECONDS s after $SETTLE_SECONDS s to settle; $(nproc) processors."
echo
row program state display "processor" "wakeups a second" "peak memory" "memory" threads
row --- --- --- --- --- --- --- ---
measure sdl_event_wait "a bare SDL window asleep on its events" yardstick "$work" "" ""
for display in window headless; do
  keys_x="x"
  [ "$display" = headless ] && keys_x='"x"'
  measure tiva "topic menu" "$display" "$room" "" "$keys_x"
  measure tiva "screen saver" "$display" "$saver_room" "" ""
  measure tiva_m "topic menu" "$display" "$room" "" "$keys_x"
  measure tiva_m "help page" "$display" "$room" "" "$keys_x F1"
  # A student computer's drive F: is the classroom's CLASS folder; without
  # the material sent there the viewer tries its copy again every 3 s.
  with_material
  TIVA_DRIVE_F="$room/CLASS" measure tiva_usr "viewing the material" "$display" \
    "$room/students/pc00" "" ""
  without_material
  TIVA_DRIVE_F="$room/CLASS" measure tiva_usr "waiting for the material not yet sent" \
    "$display" "$room/students/pc00" "" ""
done
samples="$room/samples"
for display in window headless; do
  text_display=pipe
  if [ "$display" = window ]; then
    measure knight_route "board, waiting for a key" window "$samples" '1\n1\n2\n3\n\n' ""
    measure fleet_count "editor" window "$samples/fleet_count" '1\n\n' ""
    measure polygon_angles "editor" window "$samples/polygon_angles" 'N\n\n' ""
    measure arrangements "last row, waiting for a key" window "$samples" '2\n2\n0\n' ""
  else
    text_display=headless
    measure knight_route "board, waiting for a key" headless "$samples" "" \
      '"1" Enter "1" Enter "2" Enter "3" Enter Enter'
    measure fleet_count "editor" headless "$samples/fleet_count" "" '"1" Enter Enter'
    measure polygon_angles "editor" headless "$samples/polygon_angles" "" '"N" Enter Enter'
    measure arrangements "last row, waiting for a key" headless "$samples" "" \
      '"2" Enter "2" Enter "0" Enter'
  fi
  measure knight_moves "first prompt" "$text_display" "$samples" "" ""
  measure quiz "first question" "$text_display" "$samples/quiz" "" ""
  measure battlefield_count "first prompt" "$text_display" "$samples/battlefield_count" "" ""
  measure inversion_table "first prompt" "$text_display" "$samples" "" ""
done
run_to_end assignments "$samples/assignments"
run_to_end best_site "$samples/best_site"
run_to_end factorial_power "$samples/factorial_power"
