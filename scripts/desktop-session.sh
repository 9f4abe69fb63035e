# shellcheck shell=bash
# Shell functions of scripts/screenshots and scripts/package-check: a headless X desktop (Xvfb with the
# openbox window manager, so windows get title bars and can be activated) and the waits on its windows.
# Source it; it needs Xvfb, openbox, xdotool and xprop.

# Starts the desktop on a free display and exports DISPLAY; stop_desktop ends what it started.
start_desktop() {
    local display=${1:-99}
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    desktop_xvfb=$!
    export DISPLAY=":$display"
    local tries=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "Xvfb did not start on $DISPLAY" >&2
            return 1
        fi
        sleep 0.1
    done
    openbox >/dev/null 2>&1 &
    desktop_wm=$!
    sleep 1
}

stop_desktop() {
    [ -n "${desktop_wm:-}" ] && kill "$desktop_wm" 2>/dev/null
    [ -n "${desktop_xvfb:-}" ] && kill "$desktop_xvfb" 2>/dev/null
    wait 2>/dev/null
    desktop_wm=""
    desktop_xvfb=""
}

# An xdotool name pattern that matches TITLE exactly (xdotool takes a regular expression).
exact_title() {
    # shellcheck disable=SC2016
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$()+?{}|/]/\\&/g')"
}

# The ids of the visible windows titled exactly TITLE, one a line.
windows_titled() {
    xdotool search --onlyvisible --name "$(exact_title "$1")" 2>/dev/null
}

# The id of the visible window titled exactly TITLE, waiting up to SECONDS (default 10) for it.
wait_for_window() {
    local title=$1 seconds=${2:-10} id
    local tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        id=$(windows_titled "$title" | tail -1)
        if [ -n "$id" ]; then
            printf '%s\n' "$id"
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# NORMAL or DIALOG: the kind of window the program asked the window manager for. Qt lists a dialog as
# "DIALOG, NORMAL", the preferred kind first.
window_kind() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z]*\).*/\1/p' | head -1
}

# Activates window ID and types the xdotool KEYS into it.
type_keys() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
    sleep 0.3
    # shellcheck disable=SC2086
    [ $# -gt 0 ] && xdotool key --clearmodifiers --delay 150 "$@"
}
