# shellcheck shell=bash
# Sourced by the tests that look at the real program's window on an X server: start_window
# FOLDER PROGRAM [ARG...] starts a headless X server (scripts/xvfb.sh) and the program on it,
# and waits until the program's main window is mapped; it sets app_pid, xvfb_pid, and window
# to xwininfo's line for that window, such as
#   0x200006 "Überlagerungssatz - Übung 1": ("ueberlagerungssatz" "Überlagerungssatz")  622x444+0+0
# stop_window ends both again. FOLDER holds the bookkeeping and the program's output.

# shellcheck source=../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

start_window() {
    local folder="$1"
    shift
    start_xvfb "$folder"
    XDG_RUNTIME_DIR="$folder" QT_QPA_PLATFORM=xcb "$@" >"$folder/program.log" 2>&1 &
    app_pid=$!
    window=""
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        window="$(xwininfo -root -tree 2>/dev/null \
            | grep -F '"Überlagerungssatz - Übung 1": (' || true)"
        # A window that exists but is not yet mapped cannot be read.
        if [ -n "$window" ] && xwininfo -id "$(awk '{ print $1 }' <<<"$window")" 2>/dev/null \
            | grep -q 'Map State: IsViewable'; then
            return 0
        fi
        if ! kill -0 "$app_pid" 2>/dev/null; then
            echo "the program ended without a window: $(cat "$folder/program.log")" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "the program showed no window within 30 seconds" >&2
    return 1
}

stop_window() {
    if [ -n "${app_pid:-}" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
}
