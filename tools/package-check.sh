#!/usr/bin/env bash
# package-check.sh [DEB]: the package as a user meets it. Installs it with
# apt-get (its recommended packages too), starts the installed program without
# a display and on the installed simulator (offscreen, on a pseudo-terminal)
# until it recognises the detector, removes it (only the access codes, a
# conffile, may stay) and purges it (nothing may stay), then purges what the
# install brought along. Needs root or sudo; changes the machine's installed
# packages while it runs.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PKG=belanor-tuner-eu
PROGRAM=/usr/bin/BelanorTunerEU
SIM=/usr/lib/BelanorTunerEU/detector-sim
CONFFILE=/etc/BelanorTunerEU/access-codes.ini

if (($#)); then
    DEB=$(realpath "$1")
else
    DEB=$(ls -t "$ROOT"/build/release/${PKG}_*.deb 2>/dev/null | head -1) ||
        true
fi
[[ -n $DEB && -f $DEB ]] || { echo "package-check: no package; run ./do package first" >&2; exit 1; }

sudo=""
[[ $(id -u) -ne 0 ]] && sudo=sudo
apt() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -q -y "$@" </dev/null; }
status() { dpkg-query -W -f='${db:Status-Abbrev}' "$PKG" 2>/dev/null || true; }
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
fail() { echo "package-check: FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

WORK=$(mktemp -d)
APP="" SIMPID=""
# The packages the install brought along (recommended ones, missing
# dependencies): purged again at the end.
brought() { comm -13 "$WORK/before" <(installed) | grep -vx "$PKG" || true; }
cleanup() {
    [[ -n $APP ]] && kill "$APP" 2>/dev/null || true
    [[ -n $SIMPID ]] && kill "$SIMPID" 2>/dev/null || true
    wait 2>/dev/null || true
    # A failed run leaves no package behind.
    [[ -n $(status | tr -d ' ') && $(status) != un* ]] && apt purge "$PKG" >/dev/null 2>&1 || true
    if [[ -f $WORK/before ]]; then
        mapfile -t extra < <(brought)
        ((${#extra[@]} == 0)) || apt purge "${extra[@]}" >/dev/null 2>&1 || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
start=$SECONDS

if [[ $(status) == ii* || $(status) == rc* ]]; then
    step "purging the installed $PKG first"
    apt purge "$PKG" >/dev/null
fi

step "apt-get install $(basename "$DEB")"
installed >"$WORK/before"
apt install "$DEB" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "install"; }
[[ $(status) == ii* ]] || fail "not installed after apt-get install: $(status)"
[[ $(command -v BelanorTunerEU) == "$PROGRAM" ]] || fail "BelanorTunerEU is not $PROGRAM on the PATH"
[[ -x $SIM ]] || fail "no simulator at $SIM"
dpkg-query -W -f='${Conffiles}\n' "$PKG" | grep -q "^ $CONFFILE " || fail "$CONFFILE is not a conffile"
[[ -f /usr/share/man/man1/BelanorTunerEU.1.gz ]] || fail "no manual page"
"$PROGRAM" --version | grep -q '^BelanorTunerEU ' || fail "--version"
mapfile -t FILES < <(dpkg-query -L "$PKG")

step "the installed program without a display"
set +e
out=$(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" 2>&1)
rc=$?
set -e
echo "   status $rc: $out"
[[ $rc -eq 1 && $out == "no display: "* && $(wc -l <<<"$out") -eq 1 ]] ||
    fail "expected status 1 and one line \"no display: ...\""

# Recommended, and installed with the package by default: Qt's Wayland
# platform, which there finds no compositor.
step "the installed program on Wayland without a compositor"
dpkg-query -W -f='${Recommends}' "$PKG" | grep -qw qt6-wayland || fail "qt6-wayland is not recommended"
echo "   qt6-wayland: $(dpkg-query -W -f='${db:Status-Abbrev}' qt6-wayland 2>/dev/null || echo not known)"
mkdir -m 700 "$WORK/xdg"
set +e
out=$(cd "$WORK" && env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=bt-no-compositor \
    XDG_RUNTIME_DIR="$WORK/xdg" "$PROGRAM" 2>&1)
rc=$?
set -e
echo "   status $rc: $out"
[[ $rc -eq 1 && $out == "no display: "* && $(wc -l <<<"$out") -eq 1 ]] ||
    fail "expected status 1 and one line \"no display: ...\""

step "the installed program on the installed simulator"
cd "$WORK"
"$SIM" "$WORK/port" </dev/null >"$WORK/sim.log" 2>&1 &
SIMPID=$!
for _ in $(seq 100); do [[ -L $WORK/port ]] && break; sleep 0.05; done
[[ -L $WORK/port ]] || { cat "$WORK/sim.log"; fail "the simulator made no port"; }
QT_QPA_PLATFORM=offscreen "$PROGRAM" --port "$WORK/port" >"$WORK/app.log" 2>&1 &
APP=$!
# Recognising the detector remembers its port in the settings file of the
# working folder.
found=""
for _ in $(seq 200); do
    # (The file has CRLF line ends.)
    if grep -qs "^ComPort=$WORK/port"$'\r'"\?\$" "$WORK/BelanorTunerEU.ini"; then found=1; break; fi
    kill -0 "$APP" 2>/dev/null || break
    sleep 0.1
done
[[ -n $found ]] || { cat "$WORK/app.log" "$WORK/sim.log"; fail "the detector was not recognised within 20 s"; }
echo "   recognised: $(grep -A1 '^\[Connection\]' "$WORK/BelanorTunerEU.ini" | tr -d '\r' | tr '\n' ' ')"
kill "$APP"; wait "$APP" 2>/dev/null || true; APP=""
kill "$SIMPID"; wait "$SIMPID" 2>/dev/null || true; SIMPID=""
cd "$ROOT"

step "a site's edit of the access codes survives a reinstall"
echo "; edited on site" | $sudo tee -a "$CONFFILE" >/dev/null
apt install --reinstall "$DEB" >"$WORK/reinstall.log" 2>&1 || { cat "$WORK/reinstall.log"; fail "reinstall"; }
grep -q "^; edited on site$" "$CONFFILE" || fail "the reinstall overwrote $CONFFILE"

step "apt-get remove"
apt remove "$PKG" >/dev/null
[[ $(status) == rc* ]] || fail "after remove: $(status), expected config-files"
left=()
for f in "${FILES[@]}"; do
    [[ $f == / || $f == "$CONFFILE" || $f == "$(dirname "$CONFFILE")" ]] && continue
    if [[ -d $f && ! -L $f ]]; then
        # A folder another package also uses stays.
        [[ -z $(ls -A "$f") ]] && ! dpkg-query -S "$f" >/dev/null 2>&1 && left+=("$f (empty folder)")
    elif [[ -e $f || -L $f ]]; then
        left+=("$f")
    fi
done
((${#left[@]} == 0)) || fail "left behind by remove: ${left[*]}"
[[ -f $CONFFILE ]] || fail "remove took the conffile $CONFFILE"

step "apt-get purge"
apt purge "$PKG" >/dev/null
[[ $(status) == un* || -z $(status | tr -d ' ') ]] || fail "after purge: $(status)"
[[ ! -e $(dirname "$CONFFILE") ]] || fail "purge left $(dirname "$CONFFILE")"
for f in "${FILES[@]}"; do
    [[ -e $f && ! -d $f ]] && fail "left behind by purge: $f"
done

mapfile -t extra < <(brought)
if ((${#extra[@]})); then
    step "apt-get purge what the install brought: ${extra[*]}"
    apt purge "${extra[@]}" >/dev/null
fi
echo "package-check: all good ($((SECONDS - start)) s)"
