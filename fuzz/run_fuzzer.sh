#!/bin/sh
# run_fuzzer.sh HARNESS CORPUS ARTIFACTS SEEDS...: runs a harness for
# KIT_FUZZ_SECONDS seconds (3 when not set). New inputs go into CORPUS, an
# input that fails into ARTIFACTS; SEEDS are read only. An input that takes
# more than 20 seconds counts as a hang. What the readers print is dropped;
# the fuzzer's own report stays.
set -eu
harness=$1 corpus=$2 artifacts=$3
shift 3
mkdir -p "$corpus" "$artifacts"
exec "$harness" -max_total_time="${KIT_FUZZ_SECONDS:-3}" -timeout=20 -close_fd_mask=3 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$@"
