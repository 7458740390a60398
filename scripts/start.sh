#!/usr/bin/env bash
# Starts deliverable NAME of the built kit in its folder of the classroom.
set -euo pipefail
KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
room="$1"
name="$2"
bin="$KIT_ROOT/build/bin"
if [ ! -x "$bin/$name" ]; then
  echo "No deliverable named '$name' is built. Built programs:" >&2
  ls "$bin" >&2 2>/dev/null || true
  exit 1
fi
if [ -d "$room/samples/$name" ]; then
  cd "$room/samples/$name"
else
  cd "$room"
fi
exec "$bin/$name"
