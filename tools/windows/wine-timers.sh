#!/usr/bin/env bash
# wine-timers.sh EXE SIM [SECONDS]: which timers the Windows program asks
# the system for, under Wine on an Xvfb of its own, against the build
# machine's simulator SIM (117 cycles/s, byte-paced, mapped to COM5): for
# SECONDS (default 30) on the About page, then as long on the Settings page
# (the oscillogram drawing), then with the simulator gone (no detector, the
# port reopened every 1.2 s), it prints the program's ticks per second and the
# gaps between them (its BT_STATS file) and the calls into winmm that Wine
# traces: timeSetEvent, the multimedia timer Qt uses for a precise timer and
# a coarse one of 20 ms or less, which on Windows sets the system's timer to
# 1 ms while it runs, and timeBeginPeriod. Wine runs every timer on Linux's
# own clock, so the tick gaps are what the program asked for, not what
# Windows' 15.6-ms tick makes of them, and no system timer is changed:
# only the calls show what Windows would be asked for.
#   tools/windows/wine-timers.sh build/windows/dist/BelanorTunerEU/BelanorTunerEU.exe \
#       build/windows/host/bin/detector-sim 30
set -euo pipefail
exe=$(realpath "$1")
sim=$(realpath "$2")
secs=${3:-30}
work=$(mktemp -d)
simpid=
progpid=
xvfbpid=
cleanup() {
    [[ -n $progpid ]] && kill "$progpid" 2>/dev/null
    [[ -n $simpid ]] && kill "$simpid" 2>/dev/null
    WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
    [[ -n $xvfbpid ]] && kill "$xvfbpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "wine-timers: $*" >&2
    tail -n 5 "$work/program.out" "$work/sim.log" "$work/stats" >&2 2>/dev/null || true
    exit 1
}
wait_for() {
    local secs=$1
    shift
    for ((i = 0; i < secs * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
stat_of() { sed -n "s/^$1 //p" "$work/stats"; }
# Ticks per second and the tick gaps' p50 / p99 / max (ms) between two
# copies of the stats file.
report() {
    local name=$1 from=$2 to=$3 calls=$4
    python3 - "$from" "$to" "$name" "$calls" "$secs" <<'PY'
import sys
def read(p):
    d = {}
    for line in open(p):
        k, _, v = line.strip().partition(' ')
        d[k] = v
    return d
a, b, name, calls, secs = read(sys.argv[1]), read(sys.argv[2]), sys.argv[3], int(sys.argv[4]), float(sys.argv[5])
def hist(d):
    h = {}
    for item in d.get('gaps', '').split():
        edge, _, n = item.partition(':')
        h[int(edge)] = int(n)
    return h
ha, hb = hist(a), hist(b)
h = {e: hb[e] - ha.get(e, 0) for e in hb if hb[e] > ha.get(e, 0)}
span = (int(b['uptime_us']) - int(a['uptime_us'])) / 1e6
ticks = (int(b['ticks']) - int(a['ticks'])) / span
n = sum(h.values())
def pct(p):
    below = 0
    for e in sorted(h):
        below += h[e]
        if below >= p / 100 * n:
            return e / 1000
    return 0
print(f"| {name} | {ticks:.0f} | {pct(50):.2f} / {pct(99):.2f} / {max(h) / 1000 if h else 0:.2f} | {calls / secs:.1f} |")
PY
}

export WINEPREFIX=$work/wine WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
wineboot -i >/dev/null 2>&1
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfbpid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

"$sim" "$work/ttySIM" --rate 117 >"$work/sim.log" 2>&1 </dev/null &
simpid=$!
wait_for 10 test -e "$work/ttySIM" || fail "the simulator made no port"
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /d "$work/ttySIM" /f >/dev/null 2>&1
wineserver -k || true
wineserver -w || true

mkdir -p "$work/site"
cd "$work/site"
# The trace of winmm's timers only; the program's stats file by its Wine path.
WINEDEBUG=-all,trace+mmtime BT_STATS="Z:${work//\//\\}\\stats" \
    wine "$exe" --port COM5 >"$work/program.out" 2>"$work/trace.log" &
progpid=$!
wait_for 90 grep -qs '^link work' "$work/stats" || fail "no detector recognised on COM5"
win=$(timeout 30 xdotool search --sync --onlyvisible --name 'detector programming' | head -n1)
[[ -n $win ]] || fail "no window"
# Wine traces a call's arguments, then its result: the first line counts.
calls() { grep -cE 'trace:mmtime:(timeSetEvent|timeBeginPeriod) \(' "$work/trace.log" || true; }

echo "| page | ticks/s | tick gap p50 / p99 / max, ms | multimedia timers started (timeSetEvent, timeBeginPeriod) per s |"
echo "|---|---|---|---|"
for page in About Settings "no detector"; do
    xdotool windowfocus --sync "$win"
    case $page in
        About) xdotool key F1 && sleep 3 ;;
        Settings) xdotool key F3 && sleep 3 ;;
        *) # the simulator ends: the detector is lost after 4 s, the port reopened every 1.2 s
            kill "$simpid" && simpid=
            sleep 7 ;;
    esac
    cp "$work/stats" "$work/from"
    c0=$(calls)
    sleep "$secs"
    cp "$work/stats" "$work/to"
    report "$page" "$work/from" "$work/to" $(($(calls) - c0))
done
echo "Multimedia timers over the whole run (start-up included), by interval:"
sed -n 's/.*trace:mmtime:timeSetEvent (\([0-9]*\),.*/\1 ms/p' "$work/trace.log" | sort -n | uniq -c
echo "timeBeginPeriod calls: $(grep -cE 'trace:mmtime:timeBeginPeriod \(' "$work/trace.log" || true)"
