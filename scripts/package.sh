#!/usr/bin/env bash
# Builds the kit, makes its Debian package in build/package/ and checks it
# with lintian, which must find no error. Prints the package's path.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$KIT_BUILD"
rm -f package/*.deb
cpack -G DEB >&2
deb="$(echo package/*.deb)"
lintian --fail-on error "$deb" >&2
echo "$KIT_BUILD/$deb"
