#!/usr/bin/env bash
# Installs what is missing, builds everything in two configurations and runs every test in both:
#   build/test     with AddressSanitizer, UndefinedBehaviorSanitizer and the test seams;
#   build/release  as a user or packager gets it by default (Release, tests on, no test seams),
#                  the folder scripts/run.sh builds the program in.
# The two test passes run one after the other, each line marked with its folder; both run
# even when the first fails.
#   JOBS=<n> limits the parallel jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVALVE_SANITIZE=ON -DVALVE_TESTS=ON -DVALVE_TEST_SEAMS=ON
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVALVE_TESTS=ON -DVALVE_TEST_SEAMS=OFF
cmake --build build/test -j"$jobs"
cmake --build build/release -j"$jobs"

# One pass at a time: the window tests drive the simulated valve through the real link, and two
# full passes side by side load the machine enough to stretch its device search past their waits.
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
run_tests() {
    (cd "build/$1" && ctest --output-on-failure -j"$jobs") 2>&1 | sed -u "s|^|[$1] |" | tee -a "$summary"
    return "${PIPESTATUS[0]}"
}
status=0
run_tests test || status=1
run_tests release || status=1
# Both passes in one closing line: ctest's own are marked with their folder.
total=0 failed=0
while read -r f t; do
    total=$((total + t)) failed=$((failed + f))
done < <(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$summary")
echo "tests: $((total - failed)) passed, $failed failed"
exit "$status"
