#!/usr/bin/env bash
# Builds the kit, makes its Debian package in build/package/ and checks it
# with lintian, which must find no error and no warning but the one a
# package never uploaded to Debian cannot avoid. Prints the package's path.
#   scripts/package.sh                 the package
#   scripts/package.sh --reproducible  also builds it again from a copy of
#                                      the source in another folder and
#                                      compares the two packages byte for byte
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# Every date in the package is the date of the changelog's latest entry.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$KIT_ROOT/packaging/changelog" -STimestamp)"
export SOURCE_DATE_EPOCH

# Makes the package of the build in $1; prints its path.
kit_make_package() {
  rm -f "$1"/package/*.deb
  (cd "$1" && cpack -G DEB >&2)
  echo "$1"/package/*.deb
}

# lintian reads a package that anyone could have made; it runs as the
# unprivileged user nobody when this script runs as root.
kit_lintian() {
  local as=()
  [ "$(id -u)" -eq 0 ] && as=(runuser -u nobody --)
  "${as[@]}" env HOME=/tmp lintian -I --pedantic --fail-on error,warning \
    --suppress-tags initial-upload-closes-no-bugs "$1" >&2
}

deb="$(kit_make_package "$KIT_BUILD")"
kit_lintian "$deb"

if [ "${1:-}" = "--reproducible" ]; then
  # The same source in another folder, built and packaged the same way.
  other="$(mktemp -d)"
  trap 'rm -rf "$other"' EXIT
  git -C "$KIT_ROOT" ls-files -z | (cd "$KIT_ROOT" && xargs -0 cp --parents -t "$other")
  KIT_ROOT="$other" KIT_BUILD="$other/build" kit_build
  again="$(kit_make_package "$other/build")"
  if ! cmp "$deb" "$again" >&2; then
    echo "The package differs when built from $other" >&2
    exit 1
  fi
  echo "Built again from another folder: the same package byte for byte" >&2
fi
echo "$deb"
