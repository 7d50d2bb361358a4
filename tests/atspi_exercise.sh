#!/usr/bin/env bash
# Starts the real program under Xvfb in a D-Bus session with the accessibility bus, and works
# through an exercise by accessibility actions alone (atspi_exercise.py, or the script that
# ATSPI_SCRIPT names in this folder).
# Usage: [ATSPI_SCRIPT=atspi_selfcheck.py] atspi_exercise.sh COMMAND...
# COMMAND is the program with its arguments, or a command the program runs under (strace, for
# example) followed by them.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${INSIDE_SESSION:-}" ]; then
    export INSIDE_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

# The bus launcher the session bus would start on demand, as its service file names it.
service=/usr/share/dbus-1/services/org.a11y.Bus.service
launcher="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$service" 2>/dev/null || true)"
if [ ! -x "$launcher" ]; then
    echo "FAIL: no accessibility bus launcher in $service (is at-spi2-core installed?)" >&2
    exit 1
fi

runtime="$(mktemp -d)"
export XDG_RUNTIME_DIR="$runtime"
cleanup() {
    # The program itself, also when it runs under a wrapper, then the wrapper.
    if [ -n "${app_pid:-}" ]; then
        pkill -TERM -P "$app_pid" 2>/dev/null || true
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ -n "${launcher_pid:-}" ]; then
        kill "$launcher_pid" 2>/dev/null || true
        wait "$launcher_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$runtime"
}
trap cleanup EXIT

# shellcheck source=../scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
start_xvfb "$runtime"

"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!

# The German locale the program is written for, whatever the caller's is.
unset LANGUAGE LC_NUMERIC
export LC_ALL=de_DE.UTF-8
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
"$@" >"$runtime/program.log" 2>&1 &
app_pid=$!

if ! /usr/bin/python3 "$here/${ATSPI_SCRIPT:-atspi_exercise.py}"; then
    echo "--- what the program printed:" >&2
    cat "$runtime/program.log" >&2
    echo "--- what Xvfb on $DISPLAY printed:" >&2
    cat "$runtime/xvfb.log" >&2
    if kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "--- Xvfb still runs; xdpyinfo on $DISPLAY: $(xdpyinfo 2>&1 | head -n 1)" >&2
    else
        wait "$xvfb_pid" && status=0 || status=$?
        echo "--- Xvfb has ended, with status $status" >&2
    fi
    exit 1
fi
