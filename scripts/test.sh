#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Presets to run may be named (default: "default").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default)
jobs=$(nproc 2>/dev/null || echo 4)
for preset in "${presets[@]}"; do
  echo "== preset ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== preset ${preset}: tests"
  ctest --preset "$preset"
done
