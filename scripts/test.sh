#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
#   JOBS=<n> limits the parallel jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVALVE_SANITIZE=ON -DVALVE_TESTS=ON -DVALVE_TEST_SEAMS=ON
cmake --build build/test -j"$jobs"
cd build/test
ctest --output-on-failure -j"$jobs"
