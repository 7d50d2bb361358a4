#!/usr/bin/env bash
# Starts the real program under Xvfb and checks that its window's WM_CLASS carries the name the
# menu entry gives in StartupWMClass, by which a dock groups the window with the entry. Docks
# try the instance part, the first of WM_CLASS's two, before the class part.
# Usage: windowclass_test.sh PROGRAM DESKTOP_FILE
set -euo pipefail

program="$1"
desktop="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

expected="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
if [ -z "$expected" ]; then
    echo "FAIL: $desktop has no StartupWMClass" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_window; rm -rf "$work"' EXIT
# shellcheck source=programwindow.sh
source "$here/programwindow.sh"
start_window "$work" "$program"

instance="$(sed -n 's/.*: ("\([^"]*\)" "[^"]*").*/\1/p' <<<"$window")"
if [ "$instance" != "$expected" ]; then
    echo "FAIL: the window's WM_CLASS instance is '$instance', the StartupWMClass '$expected'" >&2
    exit 1
fi
echo "the window's WM_CLASS instance $instance matches the menu entry"
