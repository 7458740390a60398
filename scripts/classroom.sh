#!/usr/bin/env bash
# Lays out (or refreshes) the demo classroom in the folder given:
#   samples/NAME/   each sample program's demo input files
set -euo pipefail
KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
room="$1"
mkdir -p "$room/samples"
for demo in "$KIT_ROOT"/samples/*/demo; do
  [ -d "$demo" ] || continue
  name="$(basename "$(dirname "$demo")")"
  mkdir -p "$room/samples/$name"
  cp -r "$demo"/. "$room/samples/$name/"
done
# Demo inputs that the build makes, such as the quiz's Test.tst.
for made in "$KIT_ROOT"/build/samples-data/*/; do
  [ -d "$made" ] || continue
  mkdir -p "$room/samples/$(basename "$made")"
  cp -r "$made". "$room/samples/$(basename "$made")/"
done
