#!/usr/bin/env bash
# One entry point: ./do test | run | bench | build [preset] | fuzz | asan | format
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libqcustomplot-dev
          libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth socat clang-format poppler-utils)

need_install() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [[ $(id -u) -ne 0 ]] && sudo=sudo
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {
    local preset=${1:-debug}
    need_install
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(jobs)"
}

run_tests() {
    local preset=${1:-debug}
    build "$preset"
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    ctest --preset "$preset" -j "$(jobs)" --timeout 300
}

cmd=${1:-help}
shift || true
case "$cmd" in
    test) run_tests "${1:-debug}" ;;
    asan) run_tests asan ;;
    build) build "${1:-debug}" ;;
    bench)
        # ./do bench [seconds]: the seconds go to the real-time benchmarks only.
        build release
        secs=${1:-}
        for b in "$ROOT"/build/release/bin/bench_*; do
            [[ -x $b ]] || continue
            name=$(basename "$b")
            echo "== $name"
            case $name in
                bench_e2e) "$b" ${secs:+--seconds "$secs"} ;;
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
            echo "./do run: no display (DISPLAY/WAYLAND_DISPLAY unset); try: xvfb-run -a ./do run" >&2
            exit 1
        fi
        build debug
        exec "$ROOT/tools/run-with-sim.sh" "$ROOT/build/debug/bin" "$@" ;;
    format)
        git ls-files '*.cpp' '*.h' | xargs clang-format -i ;;
    *)
        echo "usage: ./do test|run|bench|asan|fuzz [seconds]|build [preset]|format" ;;
esac
