#!/usr/bin/env bash
# Re-bakes the navigation mesh of every shipped scene with navigation geometry into
# content/navmesh/ (run it after changing a scene's colliders; CI fails while a bake is stale).
# Usage: scripts/bake_navmesh.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target bake_navmesh >/dev/null
exec build/default/bake_navmesh content "$@"
