#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers and
# runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTARVELON_SANITIZE=ON -DTARVELON_WERROR=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
