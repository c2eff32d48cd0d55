#!/usr/bin/env bash
# Shoots the nine battle backgrounds through the game's own renderer (the battle suite's screenshot test
# writes them at 1200 x 900 into build/<preset>/backgrounds) and lays them side by side for a reviewer:
# backgrounds/montage.png (the lawn view), montage_street.png (the street view) and montage_house.png (the
# house end with its door).
#   tools/background-montage.sh [preset]        (default: release; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
build="build/${1:-release}"
(cd "$build" && ./tests/battle_tests --gtest_filter='LawnTest.EachBackgroundIsItsOwnPicture' >/dev/null)
names=(front_day front_night pool_day pool_night_fog roof cellar stair moon garage)
shots="$build/backgrounds"
for view in "" _street _house; do
  files=()
  for n in "${names[@]}"; do files+=("$shots/$n$view.png"); done
  "$build/tools/montage/lawnkeeper_montage" --columns 3 --scale 0.5 "$shots/montage$view.png" "${files[@]}"
done
