#!/bin/sh
# Runs a test program in a real X server with a window manager, as on a
# desktop: xvfb-run starts a virtual X server and openbox frames, places and
# activates the windows. The program runs once openbox has started, and
# openbox is told to leave when the program ends.
# Usage: run_under_x.sh PROGRAM [ARGUMENT...]
set -u

if [ "${1:-}" = "--inside" ]; then
    # Started by openbox: run the program where the caller was, keep its
    # status and end the session.
    cd "$2" || exit 1
    status_file=$3
    shift 3
    "$@"
    echo $? >"$status_file"
    openbox --exit
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
# openbox keeps its settings and log here, not in the user's home.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# openbox splits its startup command as a shell would: quote each word.
quoted=""
for word in "$script" --inside "$(pwd)" "$work/status" "$@"; do
    quoted="$quoted '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
done
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    openbox --sm-disable --startup "sh $quoted"
if [ ! -s "$work/status" ]; then
    echo "FAIL: the program did not run under openbox"
    cat "$work/cache/openbox/openbox.log" 2>/dev/null
    exit 1
fi
exit "$(cat "$work/status")"
