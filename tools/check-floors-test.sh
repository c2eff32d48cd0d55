#!/usr/bin/env bash
# The floor check's own test: small trees that must pass or fail with a given line, then the real tree
# as it stands and the real tree with one include turned upward.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
check="$here/tools/check-floors.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree: each argument "PATH|LINE" writes LINE into PATH (an empty LINE makes an empty file).
make_tree() {
  local dir=$1; shift
  rm -rf "$dir"; mkdir -p "$dir/tools"
  local spec path line
  for spec in "$@"; do
    path=${spec%%|*}; line=${spec#*|}
    mkdir -p "$dir/$(dirname "$path")"
    printf '%s\n' "$line" >>"$dir/$path"
  done
}

# expect NAME WANT(pass|fail) OUTPUT_PATTERN TREE_DIR
expect() {
  local name=$1 want=$2 pattern=$3 dir=$4 out rc
  out=$("$check" "$dir" 2>&1); rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -eq 0 ]; }; then
    echo "FAIL $name: wanted $want, exit $rc: $out"; failures=$((failures + 1)); return
  fi
  if [ -n "$pattern" ] && ! grep -qE "$pattern" <<<"$out"; then
    echo "FAIL $name: output lacks /$pattern/: $out"; failures=$((failures + 1)); return
  fi
  echo "ok   $name"
}

core='game/core/global.h|#pragma once'
t="$work/tree"

# name | want | output pattern | files
while IFS='|' read -r name want pattern files; do
  [ -z "$name" ] && continue
  IFS=';' read -r -a specs <<<"$files"
  make_tree "$t" "$core" "${specs[@]}"
  expect "$name" "$want" "$pattern" "$t"
done <<EOF
downward|pass||game/character/a.cpp|#include "game/core/global.h";app/main.cpp|#include "game/character/a.h"
same floor|pass||game/character/a.cpp|#include "game/bullet/b.h";game/bullet/b.h|#include "game/fx/c.h"
upward|fail|^game/character/a\.cpp:2: game/character includes "game/manager/m\.h", a floor above it|game/character/a.cpp|// a;game/character/a.cpp|#include "game/manager/m.h"
upward with spaces|fail|game/main_game_item/i\.h:1: .*"game/ui/d\.h"|game/main_game_item/i.h|  #  include "game/ui/d.h"
engine names the game|fail|^engine/x\.h:1: engine includes "game/core/global\.h"|engine/x.h|#include "game/core/global.h"
folder on no floor|fail|game/nowhere/x\.cpp: folder game/nowhere is on no floor|game/nowhere/x.cpp|#include "game/core/global.h"
system and local includes|pass||game/core/a.cpp|#include <game/ui/d.h>;game/core/a.cpp|#include "a_local.h"
listed debt|pass||game/bullet/b.cpp|#include "game/manager/m.h";tools/floor_debts.txt|game/bullet/b.cpp game/manager/m.h
debt gone|fail|"game/bullet/b\.cpp game/manager/m\.h" no longer runs up a floor|game/bullet/b.cpp|#include "game/core/global.h";tools/floor_debts.txt|game/bullet/b.cpp game/manager/m.h
debt names only its own include|fail|b\.cpp:2: .*"game/ui/u\.h"|game/bullet/b.cpp|#include "game/manager/m.h";game/bullet/b.cpp|#include "game/ui/u.h";tools/floor_debts.txt|game/bullet/b.cpp game/manager/m.h
EOF

# The real tree passes, and fails once a lower floor names a higher one.
real="$work/real"
mkdir -p "$real/tools"
cp -r "$here/engine" "$here/game" "$here/harness" "$here/app" "$real/"
cp "$here/tools/floor_debts.txt" "$real/tools/"
expect "the real tree" pass "" "$real"
printf '#include "game/manager/main_game_manager.h"\n' >>"$real/game/battle_seams/battle_context.h"
expect "the real tree with an upward include" fail \
  '^game/battle_seams/battle_context\.h:[0-9]+: game/battle_seams includes "game/manager/main_game_manager\.h"' "$real"

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
