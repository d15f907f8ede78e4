#!/usr/bin/env bash
# Installs what is missing, builds everything in two configurations and runs every test in both:
#   build/test     with AddressSanitizer, UndefinedBehaviorSanitizer and the test seams;
#   build/release  as a user or packager gets it by default (Release, tests on, no test seams),
#                  the folder scripts/run.sh builds the program in.
# The two test passes run at the same time, each line marked with its folder.
#   JOBS=<n> limits the parallel jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVALVE_SANITIZE=ON -DVALVE_TESTS=ON -DVALVE_TEST_SEAMS=ON
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVALVE_TESTS=ON -DVALVE_TEST_SEAMS=OFF
cmake --build build/test -j"$jobs"
cmake --build build/release -j"$jobs"

# Most tests wait on the simulated valve and on timers rather than compute, so the passes share
# the processors well.
run_tests() {
    (cd "build/$1" && ctest --output-on-failure -j"$jobs") 2>&1 | sed -u "s|^|[$1] |"
}
run_tests test &
sanitized=$!
run_tests release &
release=$!
status=0
wait "$sanitized" || status=1
wait "$release" || status=1
exit "$status"
