#!/usr/bin/env bash
# Installs what is missing, builds the program into build/release (in full the first time,
# afterwards only what changed) and starts it with the arguments given.
#   JOBS=<n> limits the parallel compile jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Configured once; after that the build reconfigures by itself when a CMake file changes.
[ -f build/release/CMakeCache.txt ] || cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"${JOBS:-$(nproc)}" --target quorvane valve-sim
exec build/release/bin/quorvane "$@"
