#!/usr/bin/env bash
# One entry point: ./do test [quick] [preset] | run | package | bench [battery] | build [preset] | fuzz | asan | windows [test] | format
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

# Debian packages by purpose; each command installs only what it needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libqcustomplot-dev
    qt6-l10n-tools qt6-translations-l10n)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth socat poppler-utils)
# A serial device server on loopback, in front of the simulator.
TEST_PACKAGES+=(ser2net)
# The font sets the layout tests run on (cmake/FontSets.cmake).
TEST_PACKAGES+=(fonts-dejavu-core fonts-liberation2 fonts-urw-base35)
# clang and its runtimes (libFuzzer) at the distribution's default version.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# bench_app presses the program's keys on its Xvfb.
BENCH_PACKAGES=(xdotool)
PACKAGE_PACKAGES=(dpkg-dev file lintian appstream desktop-file-utils man-db)
# ./do run without a display suggests xvfb-run; on Wayland alone Qt needs its plugin.
HEADLESS_PACKAGES=(xvfb xauth)
WAYLAND_PACKAGES=(qt6-wayland)
# The Windows build (cross compiler, Qt's host tools and sources, zip,
# installer, icon) and its tests under Wine.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev googletest zip nsis icoutils
    wine wine64 fonts-wine xvfb xauth)

need_install() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            cat >&2 <<MSG
./do: these Debian packages are missing: ${missing[*]}
Install them as root:  apt-get install ${missing[*]}
(or install sudo and let this user use it), then run ./do $cmd again.
MSG
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # sudo keeps no environment: the front end goes through env.
    if ! "${sudo[@]}" apt-get update ||
        ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}"; then
        cat >&2 <<MSG
./do: could not install ${missing[*]}.
Install them as root:  apt-get install ${missing[*]}
then run ./do $cmd again.
MSG
        exit 1
    fi
}

# Parallel build and test jobs: BT_JOBS, else one per processor.
build_jobs() { echo "${BT_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

build() {
    local preset=${1:-debug}
    need_install "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    [[ $preset == fuzz ]] && need_install "${FUZZ_PACKAGES[@]}"
    cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
    cmake --build --preset "$preset" -j "$(build_jobs)"
}

# ./do test [quick] [preset]: "quick" leaves out the real-time end-to-end
# suites (ctest label e2e).
run_tests() {
    local preset=debug quick=()
    for a in "$@"; do
        case $a in
            quick) quick=(-LE e2e) ;;
            *) preset=$a ;;
        esac
    done
    build "$preset"
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    ctest --preset "$preset" -j "$(build_jobs)" --timeout 300 "${quick[@]}"
}

cmd=${1:-help}
shift || true
case "$cmd" in
    test) run_tests "$@" ;;
    asan) run_tests asan "$@" ;;
    build) build "${1:-debug}" ;;
    bench)
        # ./do bench [seconds]: the seconds go to the real-time benchmarks only.
        # ./do bench battery [seconds] [before-bin]: bench_app's battery runs alone.
        build release
        need_install "${BENCH_PACKAGES[@]}"
        if [[ ${1:-} == battery ]]; then
            shift
            exec "$ROOT/bench/app/battery.sh" "$@"
        fi
        secs=${1:-}
        for b in "$ROOT"/build/release/bin/bench_*; do
            [[ -x $b ]] || continue
            name=$(basename "$b")
            echo "== $name"
            case $name in
                bench_e2e | bench_app) "$b" ${secs:+--seconds "$secs"} ;;
                *) BT_BENCH_SECONDS=${secs:-${BT_BENCH_SECONDS:-}} "$b" ;;
            esac
        done ;;
    fuzz)
        build fuzz
        secs=${1:-60}
        for f in "$ROOT"/build/fuzz/bin/fuzz_*; do
            [[ -x $f && $f != *_replay ]] || continue
            name=$(basename "$f")
            corpus="$ROOT/fuzz/${name#fuzz_}/corpus"
            work=$(mktemp -d)
            cp -r "$corpus"/. "$work"/ 2>/dev/null || true
            echo "== $name for ${secs}s"
            "$f" -max_total_time="$secs" "$work"
            rm -rf "$work"
        done ;;
    run)
        if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
            # What the suggested command needs, so that it works at once.
            need_install "${HEADLESS_PACKAGES[@]}"
            cat >&2 <<'MSG'
./do run: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run it in a desktop session or over "ssh -X", or on a virtual screen (xvfb-run is installed):
    xvfb-run -a ./do run
MSG
            exit 1
        fi
        # Qt's Wayland platform is a package of its own.
        [[ -z ${DISPLAY:-} ]] && need_install "${WAYLAND_PACKAGES[@]}"
        # Only what running needs: the program and the simulator, without
        # the test frameworks unless they are there anyway.
        need_install "${BUILD_PACKAGES[@]}"
        testing=OFF
        dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed" &&
            testing=ON
        cmake --preset debug -DBUILD_TESTING=$testing >/dev/null
        cmake --build --preset debug -j "$(build_jobs)" --target BelanorTunerEU detector-sim
        exec "$ROOT/tools/run-with-sim.sh" "$ROOT/build/debug/bin" "$@" ;;
    package)
        # A release build without the tests, and its .deb in build/release/.
        need_install "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
        # Debian's build flags, hardening included (fortified libc calls,
        # read-only relocations, bind now).
        export DEB_BUILD_MAINT_OPTIONS=hardening=+all
        cmake --preset package \
            -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
            -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
        cmake --build --preset package -j "$(build_jobs)"
        (cd build/package && cpack -G DEB)
        "$ROOT/tools/package-lint.sh" "$ROOT"/build/release/*.deb ;;
    windows)
        # ./do windows [test]: the zip and installer in build/windows/, then
        # with "test" the suites and the end-to-end test under Wine.
        need_install "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
        BT_JOBS=$(build_jobs) "$ROOT/tools/windows/build.sh"
        [[ ${1:-} != test ]] || BT_JOBS=$(build_jobs) "$ROOT/tools/windows/test.sh" ;;
    format)
        need_install clang-format
        git ls-files '*.cpp' '*.h' | xargs clang-format -i ;;
    *)
        echo "usage: ./do test [quick] [preset]|run|package|bench [seconds]|bench battery [seconds] [before-bin]|asan [quick]|fuzz [seconds]|build [preset]|windows [test]|format" ;;
esac
