#!/usr/bin/env bash
# Builds in release configuration and prints every benchmark figure with its baseline and goal:
# the logic and the window against the toolkit's floor, start-up and memory against a window that
# shows the same first frame and against an empty one, a long fuzz run, the soak, and the web
# edition's size, first paint and click time.
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
# shellcheck source=scripts/xvfb.sh
source "$ROOT/scripts/xvfb.sh"

install_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
install_npm_packages
build="$ROOT/build-bench"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DUEBERLAGERUNG_BENCHMARKS=ON -DBUILD_TESTING=ON \
    -DUEBERLAGERUNG_WEB=ON

export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
export XDG_RUNTIME_DIR="$runtime"
trap 'stop_xvfb; rm -rf "$runtime"' EXIT

echo "== Logic and window"
"$build/bench/benchmarks" --benchmark_min_time=0.5

echo
echo "== Start-up under Xvfb"
start_xvfb "$runtime"
# From outside: until the introduction is on the screen, against the window that draws the same
# first frame with nothing else (the goals), and until an empty window is painted. On a busy
# machine the median of 21 starts scatters by several hundredths in the ratio; 41 steady it.
QT_QPA_PLATFORM=xcb "$build/bench/startuptimer" 41 "$build/app/ueberlagerungssatz" \
    "$build/bench/introductionwindow" "$build/bench/emptywindow"

echo
echo "== Long fuzz run of the real window"
"$build/tests/fuzz_tests" --events "${FUZZ_EVENTS:-1000000}" | grep -E '^fuzz:|seed|PASSED|FAILED'

echo
echo "== Soak"
"$build/bench/soak"

echo
echo "== Web edition in headless Chromium"
# A page's first paint scatters by about 6 ms from load to load, a tenth of it, so the median of
# 21 loads moves by several hundredths in the ratio from run to run; that of 101 holds still.
node "$ROOT/bench/webpage.mjs" "$build/ueberlagerungssatz.html" "$build/web/tables.json" 101
