#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each for a bounded time on a copy of its seed corpus in
# fuzz/seeds/<target>/, so the committed seeds never change. Usage: scripts/fuzz.sh [seconds per target] [target...]
# A crash, a leak or a hang stops the run with the target's report and the input kept under build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-25}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

echo "== preset fuzz: configure and build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 4)"

# Crash reports name source lines only with a symbolizer; Debian's llvm-14 keeps its own out of PATH.
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

findings=build/fuzz/findings
mkdir -p "$findings"
passed=0
failed=0
for target in "${targets[@]}"; do
  seeds=fuzz/seeds/$target
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "fuzz: $target has no seed corpus in $seeds"
    failed=$((failed + 1))
    continue
  fi
  # Coverage guides a target only through code built with coverage feedback: its seeds must already reach
  # functions of the libraries' own source files, not only of the target's file and inline headers.
  coverage=$(build/fuzz/fuzz/"$target" -runs=0 -print_coverage=1 "$seeds" 2>&1 || true)
  if ! grep -qE "^COVERED_FUNC: .* $PWD/(engine|game|content)/[^ ]+\.cpp:[0-9]+\$" <<<"$coverage"; then
    echo "fuzz: $target reaches no instrumented library code from its seeds"
    failed=$((failed + 1))
    continue
  fi
  corpus=$(mktemp -d)
  echo "== fuzz $target: ${seconds}s from $(ls "$seeds" | wc -l) seeds"
  if build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$corpus" "$seeds" >"$findings/$target.log" 2>&1; then
    grep -E "INITED|DONE" "$findings/$target.log" || true
    passed=$((passed + 1))
  else
    tail -n 60 "$findings/$target.log"
    failed=$((failed + 1))
  fi
  rm -rf "$corpus"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
