# Sourced by the scripts that run the program against the simulated valve.
#   start_valve_sim <valve-sim> [its options]   starts it in the background and sets
#                                               valve_sim_pid and valve_sim_port (its device path)
#   stop_valve_sim                              ends it again (safe to call when none runs)
#   make_work_dir                               sets work to a new temporary folder; it and the
#                                               simulated valve go when the script exits
valve_sim_pid=""
valve_sim_port=""

start_valve_sim() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # valve-sim prints its device path on its first line; fd 3 stays open so it can write on.
    "$@" > "$fifo" &
    valve_sim_pid=$!
    exec 3< "$fifo"
    rm -f "$fifo"
    read -r -t 10 valve_sim_port <&3 || { echo "valve-sim did not start" >&2; return 1; }
}

stop_valve_sim() {
    if [ -n "$valve_sim_pid" ]; then
        kill "$valve_sim_pid" 2>/dev/null || true
        wait "$valve_sim_pid" 2>/dev/null || true
        valve_sim_pid=""
    fi
}

make_work_dir() {
    work=$(mktemp -d)
    trap 'stop_valve_sim; rm -rf "$work"' EXIT
}
