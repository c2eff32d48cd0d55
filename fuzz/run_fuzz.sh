#!/usr/bin/env bash
# Runs one fuzz target for a fixed time: run_fuzz.sh TARGET SEEDS WORK_CORPUS FINDINGS SECONDS.
# The target reads the seeds and its work corpus and adds new inputs to the work corpus only; a finding
# is written to FINDINGS/<target>-crash-... and fails the run.
set -euo pipefail
target=$1 seeds=$2 work=$3 findings=$4 seconds=$5
mkdir -p "$work" "$findings"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/$(basename "$target")-" "$work" "$seeds"
