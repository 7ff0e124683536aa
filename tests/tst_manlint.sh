#!/bin/sh
# A man page must format without a single warning, by groff and by mandoc.
page="$1"
warnings=$( { LC_ALL=C.UTF-8 groff -ww -z -man "$page" && mandoc -T lint -W warning "$page"; } 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    echo "$warnings"
    echo "FAIL: $page is not lint clean"
    exit 1
fi
echo "PASS: $page"
