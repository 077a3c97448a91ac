#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 4)" --target tavik
exec build/default/tavik "$@"
