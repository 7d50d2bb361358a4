# shellcheck shell=bash
# Sourced: start_xvfb FOLDER [XVFB_OPTIONS...] starts a headless X server on a display it picks
# itself, sets xvfb_pid and exports DISPLAY. FOLDER holds its bookkeeping. If the server reports
# no display within ten seconds, it says why and returns 1, with the server stopped.
# stop_xvfb stops the server and waits until it is gone: a server still shutting down could
# remove the socket of the next one that took over its display number.

start_xvfb() {
    local folder="$1"
    shift
    : >"$folder/display"
    exec 3<>"$folder/display"
    Xvfb -displayfd 3 "$@" -screen 0 800x600x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    # shellcheck disable=SC2034 # for the caller, which stops the server
    xvfb_pid=$!
    exec 3>&-
    local tries number=""
    for ((tries = 0; tries < 100; tries++)); do
        number="$(head -n1 "$folder/display")"
        [ -n "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$number" ]; then
        echo "Xvfb reported no display; the end of what it printed:" >&2
        tail -n 5 "$folder/xvfb.log" >&2
        stop_xvfb
        return 1
    fi
    export DISPLAY=":$number"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
