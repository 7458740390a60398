#!/usr/bin/env bash
# Runs a command with a window on a virtual X server of its own
# (own_display.sh: Xvfb on a free display) and ends that server after it.
#   bench/support/on_own_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=bench/support/own_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"
trap stop_own_display EXIT
start_own_display
"$@"
