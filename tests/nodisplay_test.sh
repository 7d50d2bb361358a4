#!/usr/bin/env bash
# Starts the program where no graphical display can be opened and checks that it says so in one
# line and ends with status 1, instead of aborting with a core dump.
# Usage: nodisplay_test.sh PROGRAM
set -euo pipefail

program="$1"
failed=0
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# An X display number no server uses, far above those servers pick for themselves (from 0 up,
# -displayfd) or are given by custom (99 and round it), so none can appear on it while the
# program tries it: the first with neither a socket file nor an abstract socket.
unused=60000
while [ -e "/tmp/.X11-unix/X$unused" ] || grep -q "/tmp/.X11-unix/X$unused\$" /proc/net/unix; do
    unused=$((unused + 1))
done

# name | environment settings for env(1)
cases=(
    "no display|-u DISPLAY"
    "a display that does not answer|DISPLAY=:$unused"
    "an unknown platform|QT_QPA_PLATFORM=nosuchplatform"
)
for entry in "${cases[@]}"; do
    name="${entry%%|*}"
    read -r -a settings <<<"${entry#*|}"
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        "$program" >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
    stderr="$(cat "$out/stderr")"
    if [ "$status" -ne 1 ]; then
        echo "FAIL: with $name the program ends with status $status, not 1: $stderr" >&2
        failed=1
    elif [ "$(wc -l <"$out/stderr")" -ne 1 ] || ! grep -q 'graphical display' <<<"$stderr"; then
        echo "FAIL: with $name the program does not say in one line that it needs a display:" >&2
        echo "$stderr" >&2
        failed=1
    elif [ -s "$out/stdout" ]; then
        echo "FAIL: with $name the program prints on standard output" >&2
        failed=1
    fi
done

[ "$failed" -eq 0 ] && echo "without a display the program says so and ends with status 1"
exit "$failed"
