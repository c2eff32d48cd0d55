#!/usr/bin/env bash
# Fails when an include runs up a floor. The code's folders stand in floors, lowest first; a file may
# include its own floor and the floors below it, never one above. A folder of engine/, game/, harness/
# or app/ that is on no floor fails too, so a new folder is given its floor when it is made.
# tools/floor_debts.txt lists the upward includes not yet taken out, "FILE INCLUDE" a line; each passes
# until it is gone, and a listed one that is gone fails until its line goes too, so the list only shrinks.
# Usage: check-floors.sh [ROOT]   (ROOT defaults to the checkout holding this script)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# One line a floor, lowest first. "game" alone is the game folder's own files (the screens' registry).
floors=(
  "engine"
  "game/core game/resources game/consts"
  "game/battle_seams"
  "game/character game/bullet game/fx game/camera"
  "game/main_game_item"
  "game/manager"
  "game/ui"
  "game/crazy_ulbo game/choose_level game/start_menu game/almanac game/store game/garden game/multiplayer game/dev_scenes"
  "game"
  "harness"
  "app"
)

floor_list=$(for i in "${!floors[@]}"; do for folder in ${floors[$i]}; do echo "$folder $i"; done; done)

mapfile -t files < <(find engine game harness app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
[ ${#files[@]} -eq 0 ] && { echo "check-floors: no source files under $PWD" >&2; exit 1; }
debts=$( [ -f tools/floor_debts.txt ] && grep -vE '^(#|[[:space:]]*$)' tools/floor_debts.txt || true)
awk -v floor_list="$floor_list" -v debt_list="$debts" '
    BEGIN {
      n = split(floor_list, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], kv, " "); floor_of[kv[1]] = kv[2] }
      n = split(debt_list, lines, "\n")
      for (i = 1; i <= n; i++) if (lines[i] != "") debt[lines[i]] = 1
      bad = 0
    }
    # The folder a path belongs to: the first two parts under game/ ("game" for its own files), else
    # the first part.
    function folder(path,    parts, k) {
      k = split(path, parts, "/")
      if (parts[1] == "game" && k > 2) return "game/" parts[2]
      return parts[1]
    }
    FNR == 1 {
      from = folder(FILENAME)
      if (!(from in floor_of)) {
        printf "%s: folder %s is on no floor (tools/check-floors.sh)\n", FILENAME, from
        bad = 1
        nextfile
      }
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/".*$/, "", target)
      to = folder(target)
      if (!(to in floor_of)) next
      if (floor_of[to] + 0 > floor_of[from] + 0) {
        if ((FILENAME " " target) in debt) { seen[FILENAME " " target] = 1; next }
        printf "%s:%d: %s includes \"%s\", a floor above it (%s)\n", FILENAME, FNR, from, target, to
        bad = 1
      }
    }
    END {
      for (d in debt)
        if (!(d in seen)) { printf "tools/floor_debts.txt: \"%s\" no longer runs up a floor: remove its line\n", d; bad = 1 }
      exit bad
    }
  ' "${files[@]}" || { echo "check-floors: an include runs up a floor" >&2; exit 1; }
