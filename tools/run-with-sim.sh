#!/usr/bin/env bash
# ./do run: the program on the bundled detector simulator.
#   run-with-sim.sh BIN_DIR [program options]
# Starts BIN_DIR/detector-sim on a pseudo-terminal in a working folder of its
# own (run/ in the repository, or $BT_RUN_DIR), so the program's settings file
# and traffic log stay there, opens the program on it and stops the simulator
# when the window closes. In a terminal, the terminal is the simulator's
# console (type "walk"); the program's own output goes to a file then.
# BT_SIM_ARGS: more options for the simulator (e.g. "--replay field.log").
set -euo pipefail

BIN=${1:?usage: run-with-sim.sh BIN_DIR [program options]}
shift
BIN=$(cd "$BIN" && pwd)
ROOT=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    cat >&2 <<'MSG'
./do run: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run it from a desktop session or over "ssh -X", or without a screen:
    xvfb-run -a ./do run
MSG
    exit 1
fi

for prog in detector-sim BelanorTunerEU; do
    if [[ ! -x $BIN/$prog ]]; then
        echo "./do run: $BIN/$prog is missing; build first (./do build)" >&2
        exit 1
    fi
done

WORK=${BT_RUN_DIR:-$ROOT/run}
mkdir -p "$WORK"
cd "$WORK"
LINK=$WORK/sim-port
SIMLOG=$WORK/detector-sim.log
# A link left behind by a simulator that was killed hard.
[[ -L $LINK ]] && rm -f "$LINK"

read -r -a SIM_ARGS <<<"${BT_SIM_ARGS:-}"
CONSOLE=0
[[ -t 0 && -t 1 ]] && CONSOLE=1
if ((CONSOLE)); then
    # The terminal is the simulator's: it reads the commands typed there and
    # prints what it receives. Given explicitly, or a job started by a script
    # would read /dev/null.
    TTY_MODE=$(stty -g)
    echo "Working folder $WORK; the program's output goes to BelanorTunerEU.out there."
    "$BIN/detector-sim" "$LINK" "${SIM_ARGS[@]}" <&0 &
else
    # No console for the simulator: it keeps running on its own, and its log
    # says what it received.
    "$BIN/detector-sim" "$LINK" "${SIM_ARGS[@]}" </dev/null >"$SIMLOG" 2>&1 &
fi
SIM=$!
stop_sim() {
    kill "$SIM" 2>/dev/null || true
    wait "$SIM" 2>/dev/null || true
    # A simulator killed hard leaves the terminal as its console had it.
    if ((CONSOLE)); then stty "$TTY_MODE" 2>/dev/null || true; fi
}
trap stop_sim EXIT
trap 'exit 130' INT TERM

for _ in $(seq 200); do
    [[ -L $LINK ]] && break
    if ! kill -0 "$SIM" 2>/dev/null; then
        echo "./do run: the simulator did not start" >&2
        ((CONSOLE)) || cat "$SIMLOG" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ ! -L $LINK ]]; then
    echo "./do run: the simulator made no port at $LINK" >&2
    exit 1
fi

set +e
if ((CONSOLE)); then
    OUT=$WORK/BelanorTunerEU.out
    "$BIN/BelanorTunerEU" --port "$LINK" "$@" >"$OUT" 2>&1
    rc=$?
    if ((rc != 0)); then
        stop_sim
        echo "./do run: the program ended with status $rc; its output ($OUT):" >&2
        tail -n 20 "$OUT" >&2
    fi
else
    echo "Simulator on $LINK ($(readlink "$LINK")), log $SIMLOG; working folder $WORK"
    "$BIN/BelanorTunerEU" --port "$LINK" "$@"
    rc=$?
fi
set -e
exit $rc
