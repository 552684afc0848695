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
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Now and then Wine ends a program before it has started (status 1, nothing
# printed; see tools/windows/wine-run.sh): a step that fails is tried again,
# at most twice, and what it left is checked below in any case.
wine_step() {
    local status=0
    for attempt in 1 2 3; do
        status=0
        "$@" || status=$?
        [[ $status -eq 0 ]] && return 0
        echo "wine-installer: $* ended with status $status (try $attempt of 3)" >&2
    done
    return "$status"
}
wine_step wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix"
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1) || true
[[ -n $user ]] || fail "the prefix has no user folder"
profile=$WINEPREFIX/drive_c/users/$user
dir=$profile/AppData/Local/Programs/BelanorTunerEU
menu=$profile/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/BelanorTunerEU.lnk

wine_step wine "$setup" /S || fail "the installer ended with status $?"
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

wine_step wine "$dir/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
wineserver -w
[[ ! -e $dir ]] || fail "program folder left after uninstall"
[[ ! -e $menu ]] || fail "Start-menu entry left after uninstall"
[[ -d $HOME/BelanorTunerEU || -d $profile/Documents/BelanorTunerEU ]] ||
    fail "the user's folder for the settings was not made"
echo "PASS: installed, listed and removed"
