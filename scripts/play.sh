#!/usr/bin/env bash
# Sets up, builds and runs the game headless on the shipped content. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game
exec build/default/game "$@"
