#!/usr/bin/env bash
# CPU of the main window while it is connected and polling: valve-sim paced at 38400 baud, the
# window connected through the device search, measured over 60 s (or the seconds given as first
# argument) on Xvfb when it is installed, else on Qt's offscreen platform. Prints the share of
# one core beside its bound of 20 %.
#   BUILD=<folder> (default build/bench) is configured as a release build when it has no cache.
#   PLATFORM=offscreen measures offscreen even where Xvfb is installed.
#   A QT_QUICK_BACKEND that you set is passed on, as the program honours it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/bench}
seconds=${1:-60}

source scripts/valve-sim.sh
make_work_dir

{
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVALVE_TESTS=ON
    fi
    cmake --build "$build" -j"${JOBS:-$(nproc)}" --target bench_window_cpu valve-sim
} > "$work/build.log" 2>&1 || { tail -30 "$work/build.log" >&2; exit 1; }

start_valve_sim "$build/bin/valve-sim" --baud 38400
port=$valve_sim_port

# An empty base folder and settings of its own: the installed tables, the default 10 ms cycle.
mkdir -p "$work/app" "$work/settings"
run=(env VALVE_EXTRA_PORTS="$port" VALVE_APP_DIR="$work/app" XDG_CONFIG_HOME="$work/settings"
     QT_LOGGING_RULES='qt.qpa.*=false' "$build/bin/bench_window_cpu" "$seconds")
if [ "${PLATFORM:-}" != offscreen ] && command -v xvfb-run > /dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x800x24" env -u QT_QPA_PLATFORM "${run[@]}")
else
    run=(env QT_QPA_PLATFORM=offscreen "${run[@]}")
fi
status=0
"${run[@]}" > "$work/run.out" 2>&1 || status=$?
grep '^connected window' "$work/run.out" || { tail -30 "$work/run.out" >&2; exit 1; }
exit "$status"
