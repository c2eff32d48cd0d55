#!/usr/bin/env bash
# Shoots the nine battle backgrounds through the game's own renderer (the battle suite's screenshot test
# writes them at 1200 x 900 into build/<preset>/backgrounds) and lays them side by side for a reviewer:
# backgrounds/montage.png (the lawn view) and backgrounds/montage_street.png (the street view).
#   tools/background-montage.sh [preset]        (default: release; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
build="build/${1:-release}"
(cd "$build" && ./tests/battle_tests --gtest_filter='LawnTest.EachBackgroundIsItsOwnPicture' >/dev/null)
names=(front_day front_night pool_day pool_night_fog roof cellar stair moon garage)
shots="$build/backgrounds"
"$build/tools/montage/lawnkeeper_montage" "$shots/montage.png" $(printf "$shots/%s.png " "${names[@]}") \
  --columns 3 --scale 0.5
street=()
for n in "${names[@]}"; do street+=("$shots/${n}_street"); done
"$build/tools/montage/lawnkeeper_montage" "$shots/montage_street.png" "${street[@]/%/.png}" --columns 3 --scale 0.5
