#!/usr/bin/env bash
# no-display.sh PROGRAM: started without any display, the program prints one
# line "no display: ..." and ends with status 1 (Qt alone would abort).
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
rc=$?
echo "status $rc, output:"
echo "$out"
[[ $rc -eq 1 ]] || { echo "expected status 1"; exit 1; }
[[ $(printf '%s\n' "$out" | wc -l) -eq 1 && $out == "no display: "* ]] ||
    { echo "expected one line \"no display: ...\""; exit 1; }
