#!/usr/bin/env bash
# Lays out (or refreshes) the demo classroom in the folder given, which the
# programs reach as drive F: (TIVA_DRIVE_F, exported by start.sh):
#   a1.kat ... a9.txt   the problem bank, built from data/bank
#   tiva.cfg            the console's settings; PATH=F:\CLASS\PC00
#   tema.lst, tiva.hlp  the topic list and help pages of tiva_m
#   a1.dif, a1.sl       student group 1 and the levels of a topic's problems
#   CLASS/PCnn/         the directory of student computer nn, where the
#                       console writes its material file
#   students/pcnn/      the working directory of tiva_usr on computer nn,
#                       with tiva_usr.cfg pointing at F:\CLASS\PCnn
#   samples/NAME/       each sample program's demo input files
# The sources in data/classroom are UTF-8; the classroom gets them in code
# page 866 with CR LF line ends. Every refresh restores them.
set -euo pipefail
KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
room="$1"
sources="$KIT_ROOT/data/classroom"
bank="${KIT_BANK_DIR:-$KIT_ROOT/build/bank}"

# Writes a UTF-8 text as a DOS text file, replacing the target only when
# the whole conversion succeeded.
to_dos() {
  iconv -f UTF-8 -t CP866 | sed 's/\r$//; s/$/\r/' >"$1.tmp"
  mv "$1.tmp" "$1"
}

mkdir -p "$room/samples" "$room/CLASS" "$room/students"

cp "$bank"/a*.kat "$bank"/a*.naz "$bank"/a*.txt "$room/"
for name in tiva.cfg tema.lst tiva.hlp a1.dif; do
  to_dos "$room/$name" <"$sources/$name"
done
# The console reads the levels up to the end of the file, number by number;
# a line end after the last number would be read as one more level.
to_dos "$room/a1.sl" <"$sources/a1.sl"
truncate -s -2 "$room/a1.sl"

computers="$(sed -n 's/^USERKOL=\([0-9]*\)\r\{0,1\}$/\1/p' "$sources/tiva.cfg")"
for ((n = 0; n < computers; n++)); do
  pc="$(printf 'PC%02d' "$n")"
  mkdir -p "$room/CLASS/$pc" "$room/students/${pc,,}"
  printf 'PATH=F:\\CLASS\\%s\n' "$pc" | to_dos "$room/students/${pc,,}/tiva_usr.cfg"
done

for demo in "$KIT_ROOT"/samples/*/demo; do
  [ -d "$demo" ] || continue
  name="$(basename "$(dirname "$demo")")"
  mkdir -p "$room/samples/$name"
  cp -r "$demo"/. "$room/samples/$name/"
done
