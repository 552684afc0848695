#!/usr/bin/env bash
# build-qt.sh PREFIX: Debian's Qt 6 qtbase, of the same version as the
# build machine's Qt host tools, cross-built for 64-bit Windows into PREFIX.
# Only what the program and its tests use: Core, Gui (with the Windows
# platform plugin), Widgets, PrintSupport, Test. The build tree is thrown
# away; PREFIX/.complete marks an install that went through to its end.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
jobs=${BT_JOBS:-$(nproc)}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

work=$(mktemp -d "${TMPDIR:-/tmp}/bt-qt-mingw.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
"$here/apt-source.sh" "$work/src" "qt6-base=$version"
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

# opengl "no" rather than the feature switched off: qwindowswindow.cpp does
# not build without the feature. Tablet events need src/3rdparty/wintab,
# which Debian's source leaves out.
cmake -G Ninja -S "$src" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR= \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_testlib_selfcover=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_accessibility=ON \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_sqlite=OFF
cmake --build "$work/build" -j "$jobs"
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
