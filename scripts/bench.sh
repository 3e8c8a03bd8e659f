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
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A headless screen on which the pages fit, so that the quiz and the plain references draw them
# alike, at full size.
cat >"$scratch/screen.json" <<'JSON'
{ "screens": [ { "name": "offscreen", "x": 0, "y": 0, "width": 1280, "height": 1024 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$scratch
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
