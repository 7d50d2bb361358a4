# shellcheck shell=bash
# Sourced: start_xvfb FOLDER [XVFB_OPTIONS...] starts a headless X server, waits until it takes a
# client, sets xvfb_pid and exports DISPLAY. FOLDER holds its bookkeeping. If the server reports
# no display or takes no client within ten seconds each, it says why and returns 1, with the
# server stopped.
# The server picks its display number itself (-displayfd): it binds the number's abstract socket,
# which no two servers can hold at once, so servers started side by side never share a number.
# It never resets (-noreset): by default a server resets when its last client leaves, and drops
# the connection a client is just setting up, silently; a test's first client (the wait below, the
# accessibility bus launcher) leaving as the program connects would leave the program without a
# display.
# stop_xvfb stops the server and waits until it is gone: a server still shutting down removes the
# socket file of its number, which the next server may already have taken over.

start_xvfb() {
    local folder="$1"
    shift
    : >"$folder/display"
    exec 3<>"$folder/display"
    Xvfb -displayfd 3 -noreset "$@" -screen 0 800x600x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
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
        xvfb_failed "reported no display" "$folder"
        return 1
    fi
    # A display is of use once a client gets through its whole connection set-up, which is what
    # xdpyinfo does before it prints anything.
    for ((tries = 0; tries < 100; tries++)); do
        xdpyinfo -display ":$number" >/dev/null 2>"$folder/xdpyinfo.log" && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$tries" -eq 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        xvfb_failed "on :$number took no client ($(tail -n 1 "$folder/xdpyinfo.log"))" "$folder"
        return 1
    fi
    export DISPLAY=":$number"
}

# xvfb_failed WHAT FOLDER: says what went wrong with the server and stops it.
xvfb_failed() {
    echo "Xvfb $1; the end of what it printed:" >&2
    tail -n 5 "$2/xvfb.log" >&2
    stop_xvfb
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
