#!/usr/bin/env bash
# Time and peak memory of every reader of outside data given a hostile file:
# a gigabyte of zero bytes, and one line of 100 MB (both sparse, so making
# them costs nothing), beside the same run with the file as the kit has it.
# Each run is the program itself as a person starts it, in a scratch copy
# of the demo classroom; GNU time measures the wall time and the peak
# resident memory (Debian package "time").
#
#   bench/readers/measure.sh      (needs build/bin)
#
# Prints a Markdown table.
set -euo pipefail

KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BIN="$KIT_ROOT/build/bin"
TIME=/usr/bin/time
[ -x "$TIME" ] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$KIT_ROOT/scripts/classroom.sh" "$work/demo" >/dev/null 2>&1
export HOME="$work/run/home" XDG_CONFIG_HOME="$work/run/home/.config"
export TIVA_DISPLAY=headless TIVA_CLOCK=virtual

# hostile FILE FORM: the file made 1 GB of zero bytes (gb) or one 100 MB line (line).
hostile() {
  mkdir -p "$(dirname "$1")"
  rm -f "$1"
  if [ "$2" = gb ]; then
    truncate -s 1G "$1"
  else
    printf x >"$1"
    truncate -s $((100 * 1024 * 1024 - 1)) "$1"
    printf '\n' >>"$1"
  fi
}

# fresh: a scratch folder with the demo classroom's console files, a
# student folder, a bank topic's source and the samples' inputs.
fresh() {
  rm -rf "$work/run"
  mkdir -p "$work/run" "$HOME/.config/classroom-kit"
  rm -f "$HOME/.config/classroom-kit/"*
  cp "$work/demo/"*.{kat,naz,txt,cfg,lst,hlp} "$work/run/"
  cp "$work/demo/students/pc01/tiva_usr.cfg" "$work/run/"
  cp -r "$KIT_ROOT/data/bank/a1" "$work/run/a1"
  mkdir -p "$work/run/bank"
  cp "$work/demo/a1."{kat,naz,txt} "$work/run/bank/"
  for s in factorial_power best_site assignments fleet_count polygon_angles; do
    cp "$KIT_ROOT/samples/$s/demo/"* "$work/run/"
  done
  printf '? Q\n1) a\n2) b\n3) c\n= 1\n' >"$work/run/q.txt"
  mkdir -p "$work/run/f"
  printf 'a\r\n' >"$work/run/f/a.txt"
  printf 'F=%s\n' "$work/run/f" >"$HOME/.config/classroom-kit/drives.conf"
  printf 'teacher=%s\n' "$work/run" >"$HOME/.config/classroom-kit/classroom.conf"
}

row() { printf '| %s | %s | %s | %s | %s | %s |\n' "$@"; }

run_case() {
  local what="$1" file="$2"
  shift 2
  local figures=()
  for form in kit gb line; do
    fresh
    [ "$form" = kit ] || hostile "$work/run/$file" "$form"
    local result
    result="$(cd "$work/run" && "$TIME" -f '%e %M' -o "$work/time.out" "$@" \
      >/dev/null 2>"$work/err" </dev/null; echo $?)" || true
    # GNU time puts "Command exited with non-zero status N" before its figures.
    read -r seconds kb < <(tail -1 "$work/time.out") || true
    figures+=("$seconds s, $((kb / 1024)) MB, exit $(tail -1 <<<"$result")")
  done
  row "$what" "\`$file\`" "${figures[0]}" "${figures[1]}" "${figures[2]}" \
    "$(head -c 120 "$work/err" | head -1 | sed 's/|/\\|/g')"
}

echo "| reader | file | as the kit has it | 1 GB of zero bytes | one 100 MB line | what it says to the last |"
echo "|---|---|---|---|---|---|"
run_case "console tiva" tiva.cfg env TIVA_KEYS='"x" wait 1 F10 "y"' "$BIN/tiva"
run_case "console tiva_m, topic list" tema.lst env TIVA_KEYS='"x" wait 1 F10 "y"' "$BIN/tiva_m"
run_case "console tiva_m, help" tiva.hlp env TIVA_KEYS='"x" wait 1 F1 wait 1 "x" F10 "y"' "$BIN/tiva_m"
run_case "console tiva, catalogue (the material viewed)" a1.kat \
  env TIVA_KEYS='"x" Enter Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter Enter wait 2 Esc wait 1 F10 "y"' "$BIN/tiva"
run_case "viewer tiva_usr" tiva_usr.cfg env TIVA_KEYS='Esc wait 1 Esc' "$BIN/tiva_usr"
run_case "tiva-classroom teacher, tiva.cfg" tiva.cfg "$BIN/tiva-classroom" teacher . --computers 2 --no-settings
run_case "tiva-classroom, record" .tiva-classroom "$BIN/tiva-classroom" teacher . --computers 2 --no-settings
run_case "tiva_command, drives.conf" home/.config/classroom-kit/drives.conf \
  "$BIN/tiva_command" /C copy 'F:\a.txt' b.txt
run_case "tiva_command, drives.conf with TIVA_DRIVE_F set" home/.config/classroom-kit/drives.conf \
  env TIVA_DRIVE_F="$work/run/f" "$BIN/tiva_command" /C copy 'F:\a.txt' b.txt
run_case "tiva-classroom start, classroom.conf" home/.config/classroom-kit/classroom.conf \
  env TIVA_KEYS= "$BIN/tiva-classroom" start tiva
run_case "bank_builder build" a1/01.txt "$BIN/bank_builder" build a1 out
run_case "bank_builder source" bank/a1.kat "$BIN/bank_builder" source bank/a1 src
run_case "quiz_writer" q.txt "$BIN/quiz_writer" q.txt
run_case "factorial_power" test.in "$BIN/factorial_power"
run_case "best_site" z1input.dat "$BIN/best_site"
run_case "assignments" input.dat "$BIN/assignments"
run_case "fleet_count" pole.txt env TIVA_KEYS='"2" Enter Enter' "$BIN/fleet_count"
run_case "polygon_angles" ugolnik.txt env TIVA_KEYS='"Y" Enter Enter' "$BIN/polygon_angles"
