#!/usr/bin/env bash
# Takes a picture of the main window connected to the simulated valve, headless, into
# docs/main-window.png (or the file given as first argument), and one of the firmware update's
# first page into docs/firmware-update.png (or the second argument).
#   BUILD=<build folder> (default: build) is configured and built when needed.
# valve-sim runs on a pseudo-terminal; the window (the program's own QML and types, in the
# helper tst_mainwindow_sim) finds it through VALVE_EXTRA_PORTS, connects in the device search
# as a user does, waits for the load and a few position moves, and grabs itself offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD:-build}
out=${1:-docs/main-window.png}
case "$out" in /*) ;; *) out="$root/$out" ;; esac
fw_out=${2:-docs/firmware-update.png}
case "$fw_out" in /*) ;; *) fw_out="$root/$fw_out" ;; esac

if [ ! -x "$build/bin/tst_mainwindow_sim" ] || [ ! -x "$build/bin/tst_firmwareupdate_sim" ] ||
   [ ! -x "$build/bin/valve-sim" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug
    cmake --build "$build" -j6 --target valve-sim tst_mainwindow_sim tst_firmwareupdate_sim
fi

source scripts/valve-sim.sh
make_work_dir

start_valve_sim "$build/bin/valve-sim"
port=$valve_sim_port
echo "simulated valve on $port"

mkdir -p "$(dirname "$out")" "$work/app"
cp -r "$build/bin/config" "$work/app/" 2>/dev/null || true
env VALVE_EXTRA_PORTS="$port" VALVE_APP_DIR="$work/app" VALVE_SCREENSHOT="$out" \
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES='qt.qpa.*=false' \
    ASAN_OPTIONS=detect_leaks=0 \
    "$build/bin/tst_mainwindow_sim" screenshot > "$work/run.log" 2>&1 || { tail -40 "$work/run.log" >&2; exit 1; }
echo "saved $out"

# The update dialog with its own simulated valve, connected and then released, as after "Skip".
mkdir -p "$(dirname "$fw_out")"
env VALVE_SCREENSHOT="$fw_out" \
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES='qt.qpa.*=false' \
    ASAN_OPTIONS=detect_leaks=0 \
    "$build/bin/tst_firmwareupdate_sim" screenshot > "$work/fw.log" 2>&1 || { tail -40 "$work/fw.log" >&2; exit 1; }
echo "saved $fw_out"
