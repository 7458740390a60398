#!/usr/bin/env bash
# Starts deliverable NAME of the built kit in its folder of the classroom:
# a sample program in samples/NAME, the student viewer in the working
# directory of student computer 00, everything else in the classroom itself.
# Drive F: is the classroom, and for the student viewer its share CLASS,
# unless TIVA_DRIVE_F already names a drive F.
set -euo pipefail
KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
room="$(cd "$1" && pwd)"
name="$2"
bin="$KIT_ROOT/build/bin"
if [ ! -x "$bin/$name" ]; then
  echo "No deliverable named '$name' is built. Built programs:" >&2
  ls "$bin" >&2 2>/dev/null || true
  exit 1
fi
if [ -d "$room/samples/$name" ]; then
  cd "$room/samples/$name"
elif [ "$name" = tiva_usr ]; then
  export TIVA_DRIVE_F="${TIVA_DRIVE_F:-$room/CLASS}"
  cd "$room/students/pc00"
else
  cd "$room"
fi
export TIVA_DRIVE_F="${TIVA_DRIVE_F:-$room}"
exec "$bin/$name"
