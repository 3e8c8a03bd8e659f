#!/usr/bin/env bash
# Builds a Release build and measures the quiz against plain Qt, side by side in one run:
# start-up, page changes and memory. Prints a Markdown table.
#   scripts/bench.sh [START-UP RUNS] [PAGE CYCLES] [MEMORY PASSES]
# BENCH_BUILD names another build folder than build-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
cycles=${2:-200}
passes=${3:-1000}
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELON_TESTS=OFF -DTARVELON_BENCH=ON \
  >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
bin=$build/bench
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo "$(date -u +%F), $(nproc) CPUs, $cpu"
echo
echo "| measurement | quiz | reference | ratio | goal |"
echo "|---|---|---|---|---|"
"$bin/bench_startup" "$runs" "$bin/bench_start_quiz" "$bin/bench_start_bare" \
  "$bin/bench_start_plain" "$bin/bench_memory"
"$bin/bench_pages" "$cycles"
"$bin/bench_memory" "$passes"
