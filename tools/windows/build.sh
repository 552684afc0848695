#!/usr/bin/env bash
# build.sh: the program for 64-bit Windows, cross-built with MinGW-w64, in
# build/windows/: the portable zip and the installer, plus the test suites
# (tools/windows/test.sh runs them under Wine).
#
# Qt, QCustomPlot and GoogleTest are cross-built once per machine and cached
# outside the checkout (BT_QT_MINGW_CACHE, else /var/cache/belanortunereu-qt-mingw,
# else ~/.cache/...), keyed by the Qt source version and the scripts that
# build them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/build/windows
jobs=${BT_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32
version=$(sed -n 's/^project(BelanorTunerEU VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
step() { echo "== $*"; }

cache=${BT_QT_MINGW_CACHE:-/var/cache/belanortunereu-qt-mingw}
if ! mkdir -p "$cache" 2>/dev/null || [[ ! -w $cache ]]; then
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/belanortunereu-qt-mingw
    mkdir -p "$cache"
fi
hash_of() { cat "$@" | sha256sum | cut -c1-16; }
qt_key=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)-$(hash_of "$here/build-qt.sh" \
    "$here/apt-source.sh" "$root/cmake/mingw-w64-x86_64.cmake")
qt=$cache/$qt_key/qt
deps_key=$(dpkg-query -W -f='${Version}-${source:Version}' googletest libqcustomplot-dev)-$(hash_of \
    "$here/build-deps.sh")
deps=$cache/$qt_key/deps-$deps_key
(
    # One build at a time per machine; a second caller waits and reuses it.
    flock 9
    if [[ ! -f $qt/.complete ]]; then
        step "Qt $qt_key for Windows, once per machine (about 25 minutes on 2 cores) into $qt"
        "$here/build-qt.sh" "$qt" >"$cache/qt-build.log" 2>&1 ||
            { tail -n 40 "$cache/qt-build.log"; echo "Qt build failed: $cache/qt-build.log" >&2; exit 1; }
    fi
    if [[ ! -f $deps/.complete ]]; then
        step "QCustomPlot and GoogleTest for Windows into $deps"
        "$here/build-deps.sh" "$qt" "$deps" >"$cache/deps-build.log" 2>&1 ||
            { tail -n 40 "$cache/deps-build.log"; echo "build failed: $cache/deps-build.log" >&2; exit 1; }
    fi
) 9>"$cache/.lock"

# The build machine's side: the simulator the Wine tests talk to, and the
# icon drawn at its sizes.
step "Simulator and icon (build machine)"
cmake -S "$root" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/host" -j "$jobs" --target detector-sim desktop_icons
icons=$out/host/src/app/icons
# The largest as PNG inside the .ico, as Windows reads it since Vista.
icotool -c -o "$out/BelanorTunerEU.ico" "$icons"/{16x16,32x32,48x48}/belanor-tuner-eu.png \
    -r "$icons/256x256/belanor-tuner-eu.png"

# The DLLs a Windows program or DLL loads, found in the given folders and
# followed to the DLLs they load in turn; the system's own are not found, and
# so not copied.
dll_dirs=("$qt/bin" "$deps/bin" "$(dirname "$($triple-g++-posix -print-libgcc-file-name)")"
    "/usr/$triple/lib")
needed_dlls() {
    local -A seen=()
    local queue=("$@") f name d
    while ((${#queue[@]})); do
        f=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r name; do
            [[ -n ${seen[$name]:-} ]] && continue
            seen[$name]=1
            for d in "${dll_dirs[@]}"; do
                if [[ -f $d/$name ]]; then
                    echo "$d/$name"
                    queue+=("$d/$name")
                    break
                fi
            done
        done < <($triple-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p')
    done
}
# Qt's plugins the window needs: the Windows platform and its native style;
# offscreen for the suites.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
copy_runtime() { # DEST PLUGIN... : the plugins and every DLL they and Qt's need
    local dest=$1 p
    shift
    mkdir -p "$dest"
    for p in "$@"; do
        mkdir -p "$dest/$(dirname "$p")"
        cp -u "$qt/plugins/$p" "$dest/$p"
    done
    local libs=("$qt/bin/Qt6Widgets.dll" "$qt/bin/Qt6PrintSupport.dll" "$qt/bin/Qt6Test.dll"
        "$deps/bin/"*.dll)
    { printf '%s\n' "${libs[@]}"; needed_dlls "${@/#/$qt/plugins/}" "${libs[@]}"; } | sort -u |
        xargs -r cp -u -t "$dest"
}

step "Cross build (build/windows/cross)"
# The suites run from bin/ under Wine, beside the DLLs.
copy_runtime "$out/cross/bin" "${plugins[@]}" platforms/qoffscreen.dll platforms/qminimal.dll
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt;$deps" -DBT_WINDOWS_ICON="$out/BelanorTunerEU.ico" \
    -DBT_HOST_DETECTOR_SIM="$out/host/bin/detector-sim" -DBT_WINDOWS_DIST="$out/dist/BelanorTunerEU" \
    -DBT_WINDOWS_INSTALLER="$out/BelanorTunerEU-$version-setup.exe" \
    -DBUILD_TESTING="${BT_WINDOWS_TESTS:-ON}" >/dev/null
cmake --build --preset windows -j "$jobs"

step "Portable folder, zip and installer"
dist=$out/dist/BelanorTunerEU
rm -rf "$out/dist"
mkdir -p "$dist"
cp "$out/cross/bin/BelanorTunerEU.exe" "$out/cross/bin/BelanorTunerEU-cli.exe" \
    "$root/data/access-codes.ini" "$dist/"
cp "$root/LICENSE" "$dist/LICENSE.txt"
mkdir -p "$dist/platforms" "$dist/styles"
for p in "${plugins[@]}"; do cp "$qt/plugins/$p" "$dist/$p"; done
needed_dlls "$dist/BelanorTunerEU.exe" "${plugins[@]/#/$dist/}" | sort -u | xargs -r cp -t "$dist"
$triple-strip "$dist"/*.exe "$dist"/*.dll "$dist"/*/*.dll
zip_name=BelanorTunerEU-$version-windows-x64.zip
rm -f "$out/$zip_name"
(cd "$out/dist" && zip -qr9X "$out/$zip_name" BelanorTunerEU)
makensis -V2 -DVERSION="$version" -DSOURCE="$dist" -DICON="$out/BelanorTunerEU.ico" \
    -DOUTFILE="$out/BelanorTunerEU-$version-setup.exe" "$here/installer.nsi"
ls -l "$out/$zip_name" "$out/BelanorTunerEU-$version-setup.exe"
