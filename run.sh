#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target lawnkeeper
exec build/release/lawnkeeper "$@"
