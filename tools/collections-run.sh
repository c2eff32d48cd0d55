#!/usr/bin/env bash
# The bot plays every level of the mini-game, puzzle, survival and challenge screens headless to its
# end; a level still running at the end step (an hour of game time), or a sanitizer report, fails.
#
#   tools/collections-run.sh [PROGRAM]     default build/release/lawnkeeper
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/lawnkeeper}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
levels=$(python3 -c '
import json, sys
for screen in ("mini_game", "puzzle", "survival", "challenge"):
    for page in json.load(open(f"res/scenes/choose_level/{screen}.json"))["pages"]:
        for tile in page["tiles"]:
            if tile:
                print(f"res/{tile}.json")')
for level in $levels; do
  status=0
  "$program" --headless --bot --seed 1 --data-dir "$work/data" --level "$level" >"$work/out" 2>"$work/log" || status=$?
  result=$(tail -n 1 "$work/out")
  echo "collections: $level: $result"
  if [ "$status" -ne 0 ] || ! grep -qE '"result":"(won|lost)"' <<<"$result" || grep -q "runtime error" "$work/log"; then
    echo "collections: FAILED $level (exit $status)"
    failed=1
  fi
done
exit "$failed"
