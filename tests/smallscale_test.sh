#!/usr/bin/env bash
# Starts the real program under Xvfb with a scale factor below 1, which Qt shrinks a window by
# but does not paint at: the program must take it over and open its client area that much
# smaller, the menu bar of its own height above it, rather than Qt's window of the scaled size.
# Usage: smallscale_test.sh PROGRAM
set -euo pipefail

program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'stop_window; rm -rf "$work"' EXIT
# shellcheck source=programwindow.sh
source "$here/programwindow.sh"

# The client area of 622 x 444 pixels at the factor, the menu bar's 23 pixels above it.
for case in "0.5 311x245" "0.75 467x356"; do
    factor="${case% *}"
    expected="${case#* }"
    start_window "$work" QT_SCALE_FACTOR="$factor" "$program"
    size="$(awk '{ print $(NF - 1) }' <<<"$window")"
    size="${size%%+*}"
    stop_window
    if [ "$size" != "$expected" ]; then
        echo "FAIL: at QT_SCALE_FACTOR=$factor the window opened at $size, not $expected" >&2
        exit 1
    fi
    echo "at QT_SCALE_FACTOR=$factor the window opened at $size"
done
