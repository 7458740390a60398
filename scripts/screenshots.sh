#!/usr/bin/env bash
# Makes the pictures of README and the guide, docs/pictures/*.png, from the
# programs themselves: each runs on the headless screen in a scratch demo
# classroom, driven by a key script whose `shot NAME` steps save the screen.
# The pictures therefore always show the programs as they look now. Builds
# the kit first, as ./run does. A key script that no longer fits its
# program ends it with exit code 250, and then no picture is changed.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

pictures="$KIT_ROOT/docs/pictures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
room="$work/classroom"
shots="$work/shots"
mkdir -p "$shots"
"$KIT_ROOT/scripts/classroom.sh" "$room"

# shoot FOLDER DRIVE_F PROGRAM KEYS: runs PROGRAM in FOLDER with drive F:
# at DRIVE_F on the default VGA adapter, the printer writing into the
# scratch folder.
shoot() {
  (cd "$1" && TIVA_DISPLAY=headless TIVA_ADAPTER=VGA TIVA_DRIVE_F="$2" \
    TIVA_LPT1="$work/lpt1.prn" TIVA_SCREENSHOTS="$shots" TIVA_KEYS="$4" \
    "$KIT_BUILD/bin/$3" >/dev/null)
}

# The student viewer before the teacher has sent anything.
shoot "$room/students/pc01" "$room/CLASS" tiva_usr 'wait 1.5 shot student-waiting Esc'

# The teacher console, from the splash screen through every main screen
# (a shot waits a moment, so that the arrow is drawn again after a key):
# topic 3, problems 1, 2 and 4 with their names, statements and Pascal
# programs.
shoot "$room" "$room" tiva '
  shot splash Enter
  wait 0.5 shot topics Down Down Enter
  Ins Ins Down Ins wait 0.5 shot problems Enter
  Ins Ins Down Down Down Ins wait 0.5 shot sections Enter
  wait 0.5 shot output Enter
  wait 0.5 shot page Esc
  Down Enter Enter "1" Enter Enter wait 0.5 shot print Esc
  Down Down Enter wait 0.5 shot distribution
  Enter shot sending wait 2
  Down Enter Enter "00" Down "01" wait 0.5 shot computers Esc
  Down Down Enter Down Enter Down Enter "1" Enter Enter wait 0.5 shot student-table Esc
  F10 wait 0.5 shot exit "y"'

# The help page of tiva_m, on its topic menu.
shoot "$room" "$room" tiva_m 'Enter wait 1 F1 wait 1 shot help Esc wait 1 F10 "y"'

# The student viewer with the second page of the material sent to every
# computer (the first is the console's page above), and its closing panel.
shoot "$room/students/pc00" "$room/CLASS" tiva_usr 'PgDn wait 0.5 shot student-viewer Esc shot student-closing Esc'

# A sample program: the knight on its way across the board.
shoot "$room/samples/knight_route" "$room" knight_route \
  '"1" Enter "1" Enter "8" Enter "8" Enter Enter Space wait 3.5 shot knight-route wait 10 Enter'

mkdir -p "$pictures"
rm -f "$pictures"/*.png
cp "$shots"/*.png "$pictures/"
echo "Pictures written in $pictures:" >&2
ls "$pictures" >&2
