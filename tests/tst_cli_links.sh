#!/bin/sh
# The console program needs no display: of Qt it links Qt Core alone.
program="$1"
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "$needed"
qt=$(echo "$needed" | grep '^libQt')
if [ "$qt" != "libQt6Core.so.6" ]; then
    echo "FAIL: links Qt libraries other than Qt Core: $qt"
    exit 1
fi
echo "PASS"
