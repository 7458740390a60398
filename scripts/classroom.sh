#!/usr/bin/env bash
# Lays out (or refreshes) the demo classroom in the folder given, with the
# kit's set-up command as on a teacher's computer, and what a demo adds:
#   tiva.cfg, the bank, levels/, tema.lst, tiva.hlp, a1.dif, a1.sl, CLASS/PCnn/
#                   the classroom of `tiva-classroom teacher`, with its
#                   example group (the levels of topic 3), for the
#                   computers of data/classroom/tiva.cfg
#   students/pcnn/  the working folder of tiva_usr on computer nn, laid out
#                   by `tiva-classroom student`; its drive F: is CLASS
#   samples/NAME/   each sample program's working folder, with its demo
#                   inputs where it has some
# No settings file is written: start.sh maps drive F: for the run. Run
# again, the set-up keeps what was changed in the classroom (the settings,
# the students' tiva_usr.cfg, the kit's files edited since, what was sent),
# and the samples' demo inputs are put back as the kit has them.
set -euo pipefail
KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
room="$1"
bin="${KIT_BIN_DIR:-$KIT_ROOT/build/bin}"
data="$bin/../share/classroom-kit"

# The number of computers a tiva.cfg names, the key in either case and
# blanks around the "=", as the console reads it; empty when it names none.
computers_in() {
  [ -f "$1" ] && sed -n 's/^USERKOL *= *\([0-9]*\)\r\{0,1\}$/\1/Ip' "$1" | tail -n 1
}
# The classroom's own number of computers once it has one, else the demo's.
computers="$(computers_in "$room/tiva.cfg" || true)"
[ -n "$computers" ] || computers="$(computers_in "$data/classroom/tiva.cfg")"

"$bin/tiva-classroom" teacher "$room" --computers "$computers" --example-group \
  --no-settings >/dev/null
# A student folder is laid out once: its tiva_usr.cfg is then the teacher's
# to change, and a set-up run again would put back the computer's PATH.
for ((n = 0; n < computers; n++)); do
  student="$room/students/$(printf 'pc%02d' "$n")"
  [ -f "$student/tiva_usr.cfg" ] && continue
  "$bin/tiva-classroom" student "$student" --computer "$n" --share "$room/CLASS" \
    --no-settings >/dev/null
done

for sample in "$KIT_ROOT"/samples/*/; do
  mkdir -p "$room/samples/$(basename "$sample")"
done
cp -r "$data/samples/." "$room/samples/"
