#!/usr/bin/env bash
# ./do run: the program on the bundled detector simulator.
#   run-with-sim.sh BIN_DIR [program options]
# Starts BIN_DIR/detector-sim on a pseudo-terminal in a working folder of its
# own (run/ in the repository, or $BT_RUN_DIR), so the program's settings file
# and traffic log stay there, opens the program on it and stops the simulator
# when the window closes.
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

# No console for the simulator: it keeps running on its own, and its log says
# what it received.
"$BIN/detector-sim" "$LINK" </dev/null >"$SIMLOG" 2>&1 &
SIM=$!
stop_sim() {
    kill "$SIM" 2>/dev/null || true
    wait "$SIM" 2>/dev/null || true
}
trap stop_sim EXIT
trap 'exit 130' INT TERM

for _ in $(seq 200); do
    [[ -L $LINK ]] && break
    if ! kill -0 "$SIM" 2>/dev/null; then
        echo "./do run: the simulator did not start:" >&2
        cat "$SIMLOG" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ ! -L $LINK ]]; then
    echo "./do run: the simulator made no port at $LINK" >&2
    exit 1
fi

echo "Simulator on $LINK ($(readlink "$LINK")), log $SIMLOG; working folder $WORK"
set +e
"$BIN/BelanorTunerEU" --port "$LINK" "$@"
rc=$?
set -e
exit $rc
