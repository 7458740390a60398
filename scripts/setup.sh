#!/usr/bin/env bash
# Installs the Debian packages the kit needs and builds it into build/.
# Sourced by ./run, ./test and scripts/package.sh; stops the caller on any
# failure. What it says and the build's progress go to standard error, so
# that standard output is the started program's alone.
set -euo pipefail

KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KIT_BUILD="$KIT_ROOT/build"

# Packages: compiler and build tools, test and benchmark libraries, the
# window, sound and PNG libraries, the console fonts the screens are drawn
# with, a virtual X server and key typing for the window tests, the Pascal
# compiler and the BASIC interpreter that check the problem bank's programs,
# what the Debian package is made with (its library dependencies found by
# dpkg-shlibdeps, which asks file) and checked with (lintian), and for the
# integration tests a Samba server, a FUSE client of SMB shares, CUPS with
# its PDF printer, the font that printer's PDF is set in, and a PDF text
# reader.
KIT_PACKAGES=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libpng-dev zlib1g-dev libx11-dev console-setup-linux xvfb xdotool xauth
  fp-compiler bwbasic tmux dpkg-dev file lintian
  samba smbnetfs fuse3 cups-daemon cups-client cups-filters printer-driver-cups-pdf
  fonts-urw-base35 poppler-utils)
# systemd-analyze reads the student computer's login unit as systemd does.
KIT_PACKAGES+=(systemd)
# The sanitized build and the fuzz harnesses (kit_build_sanitized): clang
# with its sanitizer and fuzzer libraries, and the symbolizer of its reports.
KIT_PACKAGES+=(clang-16 libclang-rt-16-dev llvm-16)
# The style checks of the tests: clang-format's layout and clang-tidy's
# checks, the latter of the same clang as the sanitized build.
KIT_PACKAGES+=(clang-format clang-tidy-16)
# The message catalogues: gettext's tools make them and check them, the
# C library's own translations give the system's errors in the user's
# language too, and the locales the tests speak in are made from the
# locales package's sources (kit_make_locales); man finds the Russian pages.
KIT_PACKAGES+=(gettext libc-l10n locales man-db)
KIT_LOCALES=(ru_RU.UTF-8 en_US.UTF-8)

# Runs a command, the package installation, with Debian's policy layer
# refusing to start services: the Samba and CUPS packages would start the
# machine's own smbd and cupsd, and the tests start private ones instead.
# A policy that the machine has already is left as it is.
kit_without_services() {
  local policy=/usr/sbin/policy-rc.d status=0
  if [ -e "$policy" ]; then
    "$@"
    return
  fi
  printf '#!/bin/sh\nexit 101\n' >"$policy"
  chmod 755 "$policy"
  trap 'rm -f /usr/sbin/policy-rc.d' EXIT INT TERM
  "$@" || status=$?
  rm -f "$policy"
  trap - EXIT INT TERM
  return "$status"
}

# Which of the packages named are not installed.
kit_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

# Installs those of the packages named that are missing.
kit_install_packages() {
  local missing
  missing="$(kit_missing_packages "$@")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >&2
    # shellcheck disable=SC2086
    kit_without_services apt-get install -y -qq --no-install-recommends $missing >&2
  else
    echo "These Debian packages are missing; install them as root with:" >&2
    echo "  apt-get install --no-install-recommends $missing" >&2
    exit 1
  fi
}

# Warnings stop the build where KIT_WARNINGS_AS_ERRORS=ON (./test and CI set
# it); a user's own build never fails for a warning.
KIT_WARNINGS_AS_ERRORS="${KIT_WARNINGS_AS_ERRORS:-OFF}"

# The compiler and linker flags Debian builds its packages with: fortified
# C library calls, stack protector, read-only relocations bound at start,
# and the source folder mapped out of the binaries. The package is made from
# this build, so it carries them.
kit_debian_flag() {
  (cd "$KIT_ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1")
}

kit_build() {
  cmake -S "$KIT_ROOT" -B "$KIT_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="$KIT_WARNINGS_AS_ERRORS" \
    -DCMAKE_CXX_FLAGS="$(kit_debian_flag CPPFLAGS) $(kit_debian_flag CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(kit_debian_flag LDFLAGS)" >/dev/null
  cmake --build "$KIT_BUILD" -j "$(nproc)" >&2
}

# The same kit built by clang with AddressSanitizer and UndefinedBehavior-
# Sanitizer, with the fuzz harnesses, into build-sanitize/ (./test runs it).
KIT_SANITIZE_BUILD="$KIT_ROOT/build-sanitize"
kit_build_sanitized() {
  cmake -S "$KIT_ROOT" -B "$KIT_SANITIZE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-16 -DKIT_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="$KIT_WARNINGS_AS_ERRORS" >/dev/null
  cmake --build "$KIT_SANITIZE_BUILD" -j "$(nproc)" >&2
}

# The build types the two test trees do not use, each with the other
# compiler, built (not tested) so that every type stays free of warnings:
# Release with GCC, Debug with clang.
kit_build_other_types() {
  local type compiler
  for pair in Release:g++ Debug:clang++-16; do
    type="${pair%%:*}" compiler="${pair#*:}"
    echo "== $type build with $compiler in build-$type" >&2
    cmake -S "$KIT_ROOT" -B "$KIT_ROOT/build-$type" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
      -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$KIT_ROOT/build-$type" -j "$(nproc)" >&2
  done
}

# Makes those of the locales the tests speak in that the machine lacks, as
# root, the Debian way: named in /etc/locale.gen, so that an upgrade of the
# locales package, which makes the locales anew from that list, keeps them.
# Without root the tests that need them are skipped and say why.
kit_make_locales() {
  local name missing=()
  for name in "${KIT_LOCALES[@]}"; do
    locale -a 2>/dev/null | grep -qix "${name%%.*}.utf-\?8" || missing+=("$name")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These locales are missing; as root, add them to /etc/locale.gen and run locale-gen:" >&2
    echo "  ${missing[*]}" >&2
    return 0
  fi
  echo "Making the locales: ${missing[*]}" >&2
  for name in "${missing[@]}"; do
    grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null || echo "$name UTF-8" >>/etc/locale.gen
  done
  locale-gen >&2
}

kit_install_packages "${KIT_PACKAGES[@]}"
kit_make_locales
kit_build
