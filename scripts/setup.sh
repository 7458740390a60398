#!/usr/bin/env bash
# Installs the Debian packages the kit needs and builds it into build/.
# Sourced by ./run and ./test; stops the caller on any failure.
set -euo pipefail

KIT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KIT_BUILD="$KIT_ROOT/build"

# Packages: compiler and build tools, test and benchmark libraries, the
# window, sound and PNG libraries, the console fonts the screens are drawn
# with, a virtual X server and key typing for the window tests, and the
# Pascal compiler that checks the problem bank's programs.
KIT_PACKAGES=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libpng-dev zlib1g-dev libx11-dev console-setup-linux xvfb xdotool xauth
  fp-compiler tmux)
# The sanitized build and the fuzz harnesses (kit_build_sanitized): clang
# with its sanitizer and fuzzer libraries, and the symbolizer of its reports.
KIT_PACKAGES+=(clang-16 libclang-rt-16-dev llvm-16)

kit_missing_packages() {
  local missing=()
  for p in "${KIT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

kit_install_packages() {
  local missing
  missing="$(kit_missing_packages)"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get install $missing" >&2
    exit 1
  fi
}

kit_build() {
  cmake -S "$KIT_ROOT" -B "$KIT_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$KIT_BUILD" -j "$(nproc)"
}

# The same kit built by clang with AddressSanitizer and UndefinedBehavior-
# Sanitizer, with the fuzz harnesses, into build-sanitize/ (./test runs it).
KIT_SANITIZE_BUILD="$KIT_ROOT/build-sanitize"
kit_build_sanitized() {
  cmake -S "$KIT_ROOT" -B "$KIT_SANITIZE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-16 -DKIT_SANITIZE=ON >/dev/null
  cmake --build "$KIT_SANITIZE_BUILD" -j "$(nproc)"
}

kit_install_packages
kit_build
