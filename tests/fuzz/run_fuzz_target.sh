#!/usr/bin/env bash
# Runs one fuzz target for a fixed number of runs: TARGET SCRATCH_CORPUS SEEDS RUNS MAX_LEN.
# The scratch corpus starts empty each time, so every run starts from the seeds alone; the fixed
# fuzzer seed makes the inputs the same from run to run.
set -euo pipefail
target=$1 scratch=$2 seeds=$3 runs=$4 max_len=$5
rm -rf "$scratch"
mkdir -p "$scratch"
exec "$target" -runs="$runs" -seed=1 -max_len="$max_len" -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 "$scratch" "$seeds"
