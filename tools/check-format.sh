#!/usr/bin/env bash
# Fails when a C++ file of the project is not clang-formatted. With --fix, formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
  'engine/*.h' 'engine/*.cpp' 'game/*.h' 'game/*.cpp' 'app/*.cpp' 'app/*.h' \
  'tests/*.h' 'tests/*.cpp' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp')
[ ${#files[@]} -eq 0 ] && exit 0

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
