#!/usr/bin/env bash
# build-deps.sh QT PREFIX: QCustomPlot (Debian's source, the build machine's
# version) and GoogleTest (Debian's /usr/src/googletest) cross-built for
# 64-bit Windows against the Qt in QT, installed into PREFIX.
# PREFIX/.complete marks an install that went through to its end.
set -euo pipefail
qt=$1
prefix=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
jobs=${BT_JOBS:-$(nproc)}
plot_version=$(dpkg-query -W -f='${source:Version}' libqcustomplot-dev)

work=$(mktemp -d "${TMPDIR:-/tmp}/bt-deps-mingw.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
rm -rf "$prefix"
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
    -DCMAKE_CROSSCOMPILING_EMULATOR= -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$qt")

"$here/apt-source.sh" "$work/src" "qcustomplot=$plot_version" >/dev/null
plot=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qcustomplot-*' | head -n1)
cmake -S "$plot" -B "$work/plot" "${cross[@]}" -DUSE_QT_VERSION=6 >/dev/null
cmake --build "$work/plot" -j "$jobs"
cmake --install "$work/plot" >/dev/null

# Static, as the suites link it on Linux; gmock is not used.
cmake -S /usr/src/googletest -B "$work/gtest" "${cross[@]}" -DBUILD_GMOCK=OFF \
    -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF >/dev/null
cmake --build "$work/gtest" -j "$jobs"
cmake --install "$work/gtest" >/dev/null
touch "$prefix/.complete"
