#!/usr/bin/env bash
# battery.sh [SECONDS] [BEFORE]: the runs of README's "On battery" (./do bench
# battery, after a release build): bench_app's runs at the detector's 117
# cycles/s and at the line rate, the maximised window and the late tick,
# SECONDS (default 45) measured each. BEFORE, a folder with another build's
# bench_app, BelanorTunerEU and detector-sim (a copy of its build/release/bin),
# runs the same beside it, at the same time on an X server of its own, so
# that both see the same load; its table follows. About 15 minutes. Each row
# ends with the machine's load: on a quiet machine it stays well below the
# number of processors.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${BT_BENCH_BIN:-$here/../../build/release/bin}
secs=${1:-45}
before=${2:-}
runs=about-117,about-full,settings16-117,settings128-117,settings16-full,settings128-full
runs+=,settings16-117-big,settings128-117-big,settings16-full-late
[[ -x $bin/bench_app ]] || { echo "battery.sh: no $bin/bench_app (./do build release)" >&2; exit 2; }
if [[ -n $before ]]; then
    [[ -x $before/bench_app ]] || { echo "battery.sh: no $before/bench_app" >&2; exit 2; }
    out=$(mktemp)
    trap 'rm -f "$out"' EXIT
    "$before/bench_app" --seconds "$secs" --only "$runs" >"$out" 2>&1 &
    pid=$!
fi
status=0
"$bin/bench_app" --seconds "$secs" --only "$runs" || status=$?
if [[ -n $before ]]; then
    wait "$pid" || status=$?
    echo
    echo "== beside it, $before:"
    cat "$out"
fi
exit "$status"
