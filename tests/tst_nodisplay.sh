#!/bin/sh
# The program started with no display at all: it must fail with a message
# that says how to run it, not abort in Qt's platform plugin.
program="$1"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
echo "$output"
if [ "$status" -eq 0 ]; then
    echo "FAIL: exit status 0 without a display"
    exit 1
fi
if [ "$status" -gt 128 ]; then
    echo "FAIL: ended by signal $((status - 128))"
    exit 1
fi
case "$output" in
*"xvfb-run $program"*) echo "PASS" ;;
*) echo "FAIL: the message does not say how to run the program"; exit 1 ;;
esac
