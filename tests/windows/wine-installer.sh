#!/usr/bin/env bash
# wine-installer.sh SETUP: the installer under Wine, silently, in a prefix and
# home of its own: the program, its DLLs and the access codes in one folder,
# the Start-menu entry, the uninstaller; then the uninstaller removes them
# and leaves the user's folder for the settings.
set -euo pipefail
setup=$(realpath "$1")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
wineboot -i >/dev/null 2>&1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
profile=$WINEPREFIX/drive_c/users/$user
dir=$profile/AppData/Local/Programs/BelanorTunerEU
menu=$profile/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/BelanorTunerEU.lnk

wine "$setup" /S
wineserver -w
for f in BelanorTunerEU.exe access-codes.ini Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll \
    Uninstall.exe; do
    [[ -f $dir/$f ]] || fail "not installed: $f"
done
cmp -s "$dir/access-codes.ini" "$(dirname "$0")/../../data/access-codes.ini" ||
    fail "access codes differ from the installation file"
[[ -f $menu ]] || fail "no Start-menu entry"
# The server has ended (wineserver -w), so the user's registry is on the disk.
grep -qF '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\BelanorTunerEU]' \
    "$WINEPREFIX/user.reg" || fail "not in the list of installed programs"

wine "$dir/Uninstall.exe" /S
wineserver -w
[[ ! -e $dir ]] || fail "program folder left after uninstall"
[[ ! -e $menu ]] || fail "Start-menu entry left after uninstall"
[[ -d $HOME/BelanorTunerEU || -d $profile/Documents/BelanorTunerEU ]] ||
    fail "the user's folder for the settings was not made"
echo "PASS: installed, listed and removed"
