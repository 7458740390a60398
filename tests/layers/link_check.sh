#!/usr/bin/env bash
# Fails when a layer's library needs a symbol that only a layer it does not
# link defines: a layer above it or beside it, or a host library that only a
# part of the backend links. Such a need would make the link graph point up,
# and a program of the lower layer alone would not link.
#   link_check.sh TABLE
# Each line of TABLE is "NAME|FILE|LINKED": the layer's static library and
# the layers it links, directly or not, separated by commas; or
# "NAME|FILE|host": a shared host library whose symbols count as the layer
# NAME's own, since only that layer links it.
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Symbols an object file defines for others (code, data, read-only data,
# zero-filled data), and those it needs; weak definitions (templates and
# inline functions that every user instantiates) belong to no one layer.
defined() { nm --defined-only --format=posix "$@" 2>/dev/null | awk '$2 ~ /^[TDRBGS]$/ {print $1}'; }
needed() { nm --undefined-only --format=posix "$1" 2>/dev/null | awk '{print $1}'; }

names=()
declare -A links
while IFS='|' read -r name file linked; do
  [ -n "$name" ] || continue
  if [ "$linked" = host ]; then
    defined -D "$file" >>"$work/$name.defined"
    continue
  fi
  names+=("$name")
  links[$name]=",$linked,"
  defined "$file" >>"$work/$name.defined"
  needed "$file" >"$work/$name.needed-all"
done <"$1"
for name in "${names[@]}"; do
  sort -u -o "$work/$name.defined" "$work/$name.defined"
  # What the library needs of others: its objects' needs less its own.
  sort -u "$work/$name.needed-all" | comm -23 - "$work/$name.defined" >"$work/$name.needed"
done

broken=0
for name in "${names[@]}"; do
  for other in "${names[@]}"; do
    [ "$other" = "$name" ] && continue
    [[ "${links[$name]}" == *",$other,"* ]] && continue
    while read -r symbol; do
      echo "$name needs $(c++filt "$symbol"), which only $other defines" >&2
      broken=$((broken + 1))
    done < <(comm -12 "$work/$name.needed" "$work/$other.defined")
  done
done
if [ "$broken" -gt 0 ]; then
  echo "$broken symbols make the link graph point up or sideways" >&2
  exit 1
fi
echo "${#names[@]} layers: each needs only what it links"
