# shellcheck shell=bash
# Sourced by the tests that look at the real program's window on an X server: start_window
# FOLDER PROGRAM [ARG...] starts a headless X server (scripts/xvfb.sh) and the program on it,
# and waits until the program's main window can be read (window_on_screen below); it sets
# app_pid, xvfb_pid, and window to xwininfo's line for that window, such as
#   0x200006 "Überlagerungssatz - Übung 1": ("ueberlagerungssatz" "Überlagerungssatz")  622x467+0+0
# stop_window ends both again. FOLDER holds the bookkeeping and the program's output.

# shellcheck source=../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

# The settings a user may give Qt that change the window's size: the tests' server has a small
# screen, and the window must lie wholly on it at the size it opens at, run by CTest (which
# drops them for every test) or by hand.
window_size_settings=(QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR_ROUNDING_POLICY
    QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_DEVICE_PIXEL_RATIO QT_USE_PHYSICAL_DPI
    QT_FONT_DPI)

start_window() {
    local folder="$1"
    shift
    start_xvfb "$folder"
    local unset_settings=() setting
    for setting in "${window_size_settings[@]}"; do
        unset_settings+=(-u "$setting")
    done
    env "${unset_settings[@]}" XDG_RUNTIME_DIR="$folder" QT_QPA_PLATFORM=xcb "$@" \
        >"$folder/program.log" 2>&1 &
    app_pid=$!
    window=""
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        window="$(xwininfo -root -tree 2>/dev/null \
            | grep -F '"Überlagerungssatz - Übung 1": (' || true)"
        [ -n "$window" ] && break
        if ! program_runs "$folder"; then
            return 1
        fi
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "the program made no window within 30 seconds" >&2
        return 1
    fi
    local id
    id="$(awk '{ print $1 }' <<<"$window")"
    window_on_screen "$id" "$folder" >/dev/null || return 1
    # Looked at again, with the size and place the window has settled at.
    window="$(xwininfo -root -tree | grep -F "$id \"Überlagerungssatz - Übung 1\": (")"
}

# program_runs FOLDER: whether the program still runs; says so with its output where it has ended.
program_runs() {
    kill -0 "$app_pid" 2>/dev/null && return 0
    echo "the program ended: $(cat "$1/program.log")" >&2
    return 1
}

# window_state ID: one look at the window (ID root for the root window): its map state and where
# its outside edges lie on the root window, such as "IsViewable 622x467+0+0"; nothing once the
# window is gone.
window_state() {
    local target=(-id "$1")
    if [ "$1" = root ]; then
        target=(-root)
    fi
    xwininfo "${target[@]}" 2>/dev/null | awk '
        /^ *Absolute upper-left X:/ { x = $NF }
        /^ *Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { width = $NF }
        /^ *Height:/ { height = $NF }
        /^ *Border width:/ { border = $NF }
        /^ *Map State:/ { state = $NF }
        END {
            if (state != "")
                printf "%s %dx%d+%d+%d\n", state, width + 2 * border, height + 2 * border,
                    x - border, y - border
        }'
}

# window_on_screen ID FOLDER: waits until the window can be read whole, as xwd and any X client
# reading its pixels need it: mapped and viewable (a window that exists but is not mapped yet
# cannot be read), at one size and place on several looks in a row (the size it keeps once the
# program has made it), and lying wholly inside the root window. Prints that geometry, such as
# 622x467+0+0. Says why and returns 1 where the window stays off the screen, the program ends
# or the window never settles within 30 seconds.
window_on_screen() {
    local id="$1" folder="$2" root state previous="" steady=0 tries
    root="$(window_state root)"
    root="${root#* }"
    local root_width="${root%%x*}" rest="${root#*x}"
    local root_height="${rest%%+*}"
    for ((tries = 0; tries < 300; tries++)); do
        state="$(window_state "$id")"
        if [ -z "$state" ]; then
            echo "the window $id is gone" >&2
            program_runs "$folder" || true
            return 1
        fi
        if [ "$state" = "$previous" ]; then
            steady=$((steady + 1))
        else
            steady=0
            previous="$state"
        fi
        if [ "${state%% *}" = IsViewable ] && [ "$steady" -ge 3 ]; then
            local geometry="${state#* }" width height x y
            IFS='x+' read -r width height x y <<<"$geometry"
            if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$root_width" ] \
                && [ $((y + height)) -le "$root_height" ]; then
                echo "$geometry"
                return 0
            fi
            echo "the window lies at $geometry, not wholly on the ${root_width}x$root_height screen" >&2
            return 1
        fi
        program_runs "$folder" || return 1
        sleep 0.1
    done
    echo "the window $id did not settle within 30 seconds: last seen $previous" >&2
    return 1
}

stop_window() {
    if [ -n "${app_pid:-}" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
}
