#!/usr/bin/env bash
# Sets up what is missing, checks the formatting and that no include runs up a floor
# (tools/check-floors.sh), builds the release (GCC) and the sanitizer (Clang) builds, and runs every
# test suite in both; the sanitizer build's tests include each fuzz target for a short fixed time (label
# fuzz). Then the benchmarks in a short mode. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
tools/check-format.sh
tools/check-floors.sh

jobs=$(nproc)
for preset in release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== soak: the bot plays every shipped level in the sanitizer build"
tools/soak.sh 10800

echo "== benchmarks (short mode)"
for bench in build/release/bench/*_bench; do
  "$bench" --benchmark_min_time=0.02
done
