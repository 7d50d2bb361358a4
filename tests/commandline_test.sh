#!/usr/bin/env bash
# The program has no command line: started with Qt's own options, which would mirror the window
# (-reverse) and restyle it from a file (-stylesheet), it must show the very same window, pixel
# for pixel, as without them. The introduction it opens with is the same on every start.
# Usage: commandline_test.sh PROGRAM
set -euo pipefail

program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'stop_window; rm -rf "$work"' EXIT
# shellcheck source=programwindow.sh
source "$here/programwindow.sh"
echo '* { background: red; color: green; font-size: 30px; }' >"$work/look.qss"

# One dump of the window, once it can be read whole; a read that fails then is a failure.
dump() {
    window_on_screen "$1" "$work" >/dev/null || exit 1
    if ! xwd -silent -id "$1" -out "$2" 2>"$work/xwd.log"; then
        echo "FAIL: the window, $(window_state "$1"), cannot be read: $(cat "$work/xwd.log")" >&2
        exit 1
    fi
}

# The window's pixels once painting has settled: alike for a second, five dumps in a row.
settled_dump() {
    local id tries alike=0
    id="$(awk '{ print $1 }' <<<"$window")"
    dump "$id" "$1"
    for ((tries = 0; tries < 100 && alike < 4; tries++)); do
        sleep 0.2
        dump "$id" "$1.next"
        if cmp -s "$1" "$1.next"; then
            alike=$((alike + 1))
        else
            alike=0
            mv "$1.next" "$1"
        fi
    done
    if [ "$alike" -lt 4 ]; then
        echo "FAIL: the window never stopped changing" >&2
        exit 1
    fi
}

start_window "$work" "$program"
settled_dump "$work/plain.xwd"
stop_window
start_window "$work" "$program" -reverse -stylesheet="$work/look.qss"
settled_dump "$work/options.xwd"

if ! cmp -s "$work/plain.xwd" "$work/options.xwd"; then
    echo "FAIL: Qt's options on the command line change the window" >&2
    exit 1
fi
echo "the window is the same with Qt's options on the command line"
