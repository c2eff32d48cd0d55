#!/usr/bin/env bash
# Soak: the scenario bot plays each shipped level file headless in the sanitizer build (ASan + UBSan)
# until its battle ends or END_STEP physics steps have run (default 216000, an hour of game time).
# A level fails on a sanitizer report, an exit code other than 0, or an error line that
# tools/soak_known_gaps.txt does not list (the errors of parts the game does not have yet).
#
#   tools/soak.sh [END_STEP]        ./test.sh runs it short (10800 steps, three minutes of game time)
#   SOAK_PROGRAM=build/release/lawnkeeper tools/soak.sh    the same with another build
set -euo pipefail
cd "$(dirname "$0")/.."

end_step=${1:-216000}
program=${SOAK_PROGRAM:-build/asan/lawnkeeper}  # another build with SOAK_PROGRAM=path
if [ ! -x "$program" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j4 --target lawnkeeper
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One level: its own data folder and files, so levels run side by side.
soak_one() {
  local level=$1 dir
  dir=$(mktemp -d -p "$work")
  local status=0
  "$program" --headless --bot --seed 1 --end-step "$end_step" --data-dir "$dir/data" --level "$level" \
    >"$dir/out" 2>"$dir/log" || status=$?
  local unexpected
  unexpected=$(grep -E '^error:|runtime error|Sanitizer' "$dir/log" | grep -vEf <(grep -v "^#" tools/soak_known_gaps.txt) || true)
  if [ "$status" -ne 0 ] || [ -n "$unexpected" ]; then
    echo "soak: FAILED $level (exit $status)"
    if [ -n "$unexpected" ]; then echo "$unexpected"; else tail -n 40 "$dir/log"; fi
    return 1
  fi
  echo "soak: $level: $(tail -n 1 "$dir/out")"
  rm -rf "$dir"
}
export -f soak_one
export program end_step work
jobs=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
find res/resources/level_date_resource -name '*.json' | sort | xargs -P "$jobs" -I{} bash -c 'soak_one "$@"' _ {}
