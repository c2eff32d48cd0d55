#!/usr/bin/env bash
# The bot plays the whole adventure from a new profile (lawnkeeper --bot --adventure) and the run is
# judged: every level of the first page won, and at least three quarters of all the adventure's levels.
# Prints the per-level report and the levels not won.
#
#   tools/adventure-run.sh [PROGRAM]     default build/release/lawnkeeper
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/lawnkeeper}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --headless --bot --adventure --seed 1 --data-dir "$work/data" >"$work/out" 2>"$work/log"
cat "$work/out"
python3 - "$work/out" <<'PY'
import json, sys
levels = [json.loads(line) for line in open(sys.argv[1]) if line.startswith('{"page"')]
won = [l for l in levels if l["result"] == "won"]
first = [l for l in levels if l["page"] == 1]
for l in levels:
    if l["result"] != "won":
        print(f"adventure: {l['page']}-{l['level']} {l['result']} (step {l['step']}, {l['tries']} tries)")
print(f"adventure: {len(won)} of {len(levels)} levels won")
ok = levels and all(l["result"] == "won" for l in first) and 4 * len(won) >= 3 * len(levels)
sys.exit(0 if ok else 1)
PY
