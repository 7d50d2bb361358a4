# Sourced: start_xvfb FOLDER [XVFB_OPTIONS...] starts a headless X server on a display it picks
# itself, sets xvfb_pid and exports DISPLAY. FOLDER holds its bookkeeping.

start_xvfb() {
    local folder="$1"
    shift
    exec 3<> "$folder/display"
    Xvfb -displayfd 3 "$@" -screen 0 800x600x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$folder/display")"
}
