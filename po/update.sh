#!/usr/bin/env bash
# Brings po/*.po up to the messages the sources mark (gettext, tr,
# tr_noop, tr_n, Say): new messages are added untranslated, gone ones dropped, each
# catalogue sorted by source file, with file names but no line numbers so
# that an edit elsewhere in a file leaves the catalogue as it is.
# With --check it changes nothing and fails when a catalogue is not up to
# date or lacks a translation.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=false
[ "${1:-}" = "--check" ] && check=true
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$root"
find platform toolkit console student samples tools -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$scratch/sources"
xgettext --from-code=UTF-8 --language=C++ --sort-by-file --add-location=file --no-wrap \
  --keyword=tr --keyword=tr_noop --keyword=tr_n:1,2 --keyword=Say --flag=Say:1:c-format --flag=tr_n:1:c-format \
  --flag=tr_n:2:c-format --package-name=classroom-kit --files-from="$scratch/sources" \
  -o "$scratch/classroom-kit.pot"
status=0
for po in po/*.po; do
  msgmerge --quiet --no-fuzzy-matching --sort-by-file --add-location=file --no-wrap \
    "$po" "$scratch/classroom-kit.pot" -o "$scratch/merged.po"
  msgattrib --no-obsolete --no-wrap "$scratch/merged.po" -o "$scratch/merged.po"
  # The template's date would change the catalogue at every run.
  sed -i '/^"POT-Creation-Date:/d' "$scratch/merged.po"
  if ! $check; then
    cp "$scratch/merged.po" "$po"
    continue
  fi
  if ! diff -u "$po" "$scratch/merged.po" >&2; then
    echo "$po is not up to date with the sources: run po/update.sh" >&2
    status=1
  fi
  msgcmp "$po" "$scratch/classroom-kit.pot" || status=1
done
exit "$status"
