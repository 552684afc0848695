#!/usr/bin/env bash
# wine-e2e.sh EXE SIM: the Windows program (EXE: as it ships, in its portable
# folder) under Wine, on the X display of
# the caller (xvfb-run), against the build machine's simulator SIM, whose
# pseudo-terminal is mapped to COM5. The detector must be recognised (the
# settings file remembers COM5 as 5), a setting changed on the Settings page
# and calibration on F2 must be taken by the detector and confirmed by its
# telemetry, and closing the window in calibration must send the frame that
# ends it. Before the window, the console program reads the detector's
# identity, on COM5 and through ser2net (tcp:// and rfc2217://).
set -euo pipefail
exe=$(realpath "$1")
sim=$(realpath "$2")
work=$(mktemp -d)
simpid=
progpid=
serpid=
cleanup() {
    [[ -n $serpid ]] && kill "$serpid" 2>/dev/null
    [[ -n $progpid ]] && kill "$progpid" 2>/dev/null
    [[ -n $simpid ]] && kill "$simpid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- simulator" >&2
    tail -n 20 "$work/sim.log" >&2 || true
    echo "--- settings file" >&2
    cat "$work/site/BelanorTunerEU.ini" >&2 || true
    exit 1
}
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local secs=$1
    shift
    for ((i = 0; i < secs * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# Lines of the simulator's output after line $1 that match $2.
sim_says() { tail -n +"$(($1 + 1))" "$work/sim.log" | grep -qE "$2"; }
sim_lines() { wc -l <"$work/sim.log"; }

# A prefix of its own: the port mapping takes effect only when the Wine
# server starts again, which would end every other program of a shared prefix.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot -i >/dev/null 2>&1

"$sim" "$work/ttySIM" >"$work/sim.log" 2>&1 </dev/null &
simpid=$!
wait_for 10 test -e "$work/ttySIM" || fail "the simulator made no port"
# Wine maps COM1 to /dev/ttyS0 by itself, whose open can hang: only COM5 is used.
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /d "$work/ttySIM" /f >/dev/null 2>&1
wineserver -k || true
wineserver -w || true

mkdir -p "$work/site"
cd "$work/site"
# The console program for scripts, with no display: the detector's identity
# as one JSON line, status 0.
cli=$(dirname "$exe")/BelanorTunerEU-cli.exe
# A profile's path outside the ANSI code page reaches the console program whole.
status=0
env -u DISPLAY LC_ALL=C.UTF-8 wine "$cli" --port COM5 --apply 'профиль-нет.json' >/dev/null \
    2>"$work/cli.err" || status=$?
[[ $status == 4 ]] && grep -q '"профиль-нет.json"' "$work/cli.err" ||
    fail "a Cyrillic profile path came out as: $(cat "$work/cli.err") (status $status)"
ident=$(env -u DISPLAY wine "$cli" --port COM5 --identity 2>"$work/cli.err") ||
    fail "the console program ended with status $?: $(cat "$work/cli.err")"
[[ $ident == '{"port":"COM5",'*'"adr":5,'* ]] || fail "the console program printed: $ident"
# Ctrl+C typed at its console (a pseudo-terminal, which Wine makes the
# console) ends a telemetry stream with status 0 and the port released.
# The shell `script` starts (SHELL, else sh) is replaced by the program: a
# shell that waited would take the Ctrl+C too, and sh would end with 130.
mkfifo "$work/keys"
from=$(sim_lines)
(
    status=0
    env -u DISPLAY script -qec "exec wine '$cli' --port COM5 --telemetry >'$work/tel.out' 2>'$work/tel.err'" \
        /dev/null <"$work/keys" >/dev/null || status=$?
    echo "$status" >"$work/tel.status"
) &
exec 3>"$work/keys"
wait_for 60 grep -qs '"cycle":' "$work/tel.out" || fail "no telemetry on COM5: $(cat "$work/tel.err")"
printf '\003' >&3
wait_for 20 test -s "$work/tel.status" || fail "Ctrl+C did not end the telemetry stream"
exec 3>&-
[[ $(cat "$work/tel.status") == 0 ]] ||
    fail "Ctrl+C ended the telemetry stream with status $(cat "$work/tel.status"): $(cat "$work/tel.err")"
grep -q '^Ctrl+C: closing' "$work/tel.err" || fail "Ctrl+C was not taken up: $(cat "$work/tel.err")"
wait_for 10 sim_says "$from" '^client closed$' || fail "the port was not released after Ctrl+C"
! sim_says "$from" '^renewed' || fail "Ctrl+C left the port exclusive"
# The same detector behind Debian's ser2net on loopback, raw and RFC 2217:
# the console program reaches it through Winsock.
listening() { # true when something listens on 127.0.0.1:$1
    local want
    want=$(printf '0100007F:%04X' "$1")
    awk -v w="$want" '$2 == w && $4 == "0A" { found = 1 } END { exit !found }' /proc/net/tcp
}
ser2net=$(PATH=/usr/sbin:/usr/bin:$PATH command -v ser2net) || fail "ser2net is not installed"
for scheme in tcp rfc2217; do
    port=$((20000 + RANDOM % 30000))
    while listening "$port"; do port=$((20000 + RANDOM % 30000)); done
    accepter="tcp,127.0.0.1,$port"
    [[ $scheme == rfc2217 ]] && accepter="telnet(rfc2217),$accepter"
    printf 'connection: &detector\n  accepter: %s\n  connector: serialdev,%s,57600n81,local\n' \
        "$accepter" "$work/ttySIM" >"$work/ser2net.yaml"
    "$ser2net" -n -u -P "$work/ser2net.pid" -c "$work/ser2net.yaml" </dev/null >"$work/ser2net.log" 2>&1 &
    serpid=$!
    wait_for 10 listening "$port" || fail "ser2net does not listen on $port: $(cat "$work/ser2net.log")"
    name="$scheme://127.0.0.1:$port"
    ident=$(env -u DISPLAY wine "$cli" --port "$name" --identity 2>"$work/cli.err") ||
        fail "the console program on $name ended with status $?: $(cat "$work/cli.err")"
    [[ $ident == "{\"port\":\"$name\","*'"adr":5,'* ]] || fail "the console program on $name printed: $ident"
    kill "$serpid"
    wait "$serpid" 2>/dev/null || true
done
# Wine's desktop, started there without a display, would keep the window
# from showing: the window starts with a Wine server of its own.
wineserver -k || true
wineserver -w || true
wine "$exe" --port COM5 >"$work/program.out" 2>&1 &
progpid=$!
# Recognised: the port is remembered, as its number with the file's CR LF.
wait_for 90 grep -qs $'^ComPort=5\r$' BelanorTunerEU.ini || fail "no detector recognised on COM5"
win=$(timeout 30 xdotool search --sync --onlyvisible --name 'detector programming' | head -n1)
[[ -n $win ]] || fail "no window"

# A setting changed by keys as the operator would: the Settings page, its
# setup method one down the list (Normal to Special 1), Apply.
from=$(sim_lines)
xdotool windowfocus --sync "$win"
xdotool key F3 && sleep 1 && xdotool key Tab Down && sleep 0.3 && xdotool key F5
wait_for 20 sim_says "$from" 'RangeCmd .* reg=1 .*applied: reg 0->1$' || fail "setting not taken"
# Confirmed by the detector's telemetry: an unconfirmed frame is sent again
# after every telemetry cycle; a confirmed one goes out once (twice at most,
# when the confirmation crosses a cycle's end) and then no more.
range_frames() { tail -n +"$((from + 1))" "$work/sim.log" | grep -c 'RangeCmd' || true; }
sleep 3
sent=$(range_frames)
sleep 2
[[ $sent -le 2 && $(range_frames) -eq $sent ]] ||
    fail "setting not confirmed: the frame went out $(range_frames) times"

from=$(sim_lines)
xdotool windowfocus --sync "$win"
xdotool key F2
wait_for 20 sim_says "$from" 'StateCmd .* state=1 .*applied: calibration on$' ||
    fail "calibration frame not taken"
wait_for 20 sim_says "$from" '^state 2$' || fail "the detector did not calibrate"

# Closed in calibration: the frame back to normal work goes out first.
from=$(sim_lines)
xdotool windowfocus --sync "$win"
xdotool key alt+F4
wait_for 20 sim_says "$from" 'StateCmd .* state=0 .*applied: calibration off$' ||
    fail "no frame ending calibration at close"
wait_for 20 sim_says "$from" '^client closed$' || fail "the port stayed open"
wait_for 20 bash -c "! kill -0 $progpid 2>/dev/null" || fail "the program did not end"
progpid=
echo "PASS: recognised on COM5, setting and calibration confirmed, ended at close"
