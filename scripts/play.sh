#!/usr/bin/env bash
# Sets up, builds and runs the game on the shipped content, headless unless --window. Arguments go
# to the game; headless without --frames it runs 600 frames (10 s of game time), since a run left
# alone never quits by itself, or with --script up to an hour of game time, which the script's own
# quit ends sooner. A window runs until it is closed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game
args=("$@")
has_frames=0
frames=600
for a in "$@"; do
  case "$a" in
    --frames|--frames=*|--window) has_frames=1 ;;
    --script|--script=*) frames=216000 ;;
  esac
done
if [ "$has_frames" -eq 0 ] && [ "${1:-}" != "prefs" ] && [ "${1:-}" != "--help" ]; then
  args=(--frames "$frames" "$@")
fi
exec build/default/game "${args[@]}"
