#!/usr/bin/env bash
# wine-run.sh PROGRAM [ARGS...]: runs a Windows test program under Wine for
# ctest. Now and then (about one start in a few thousand, with many at once)
# Wine ends a program with a failure status (seen: 1, 66) before it has
# printed a single byte; such a run is started again, at most twice. A run
# that prints anything, or ends with status 0, is passed on as it ran.
set -uo pipefail
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# Standard output is passed on as it comes (a run ended by ctest's time
# limit still shows how far it got); standard error after the run.
for attempt in 1 2 3; do
    wine "$@" 2>"$err" | tee "$out"
    status=${PIPESTATUS[0]}
    if [[ $status -eq 0 || -s $out || -s $err || $attempt -eq 3 ]]; then
        break
    fi
    echo "wine-run: $1 ended with status $status before printing anything; started again" >&2
done
cat "$err" >&2
exit "$status"
