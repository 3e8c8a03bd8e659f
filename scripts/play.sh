#!/usr/bin/env bash
# Installs what is missing, builds the quiz and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The program alone: no tests, no benchmarks, none of the tools that only they use.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELON_TESTS=OFF \
  -DTARVELON_BENCH=OFF
cmake --build build-release -j"$(nproc)" --target tarvelon
exec build-release/app/tarvelon
