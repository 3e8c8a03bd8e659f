#!/usr/bin/env bash
# Installs what is missing, builds the quiz and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELON_TESTS=OFF
cmake --build build-release -j"$(nproc)"
exec build-release/app/tarvelon
