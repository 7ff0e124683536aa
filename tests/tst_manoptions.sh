#!/bin/sh
# The man page names every option the console program reads, each in the tag
# of an entry of its own (the line after .TP), as the option table lists them.
#   tst_manoptions.sh OPTIONTABLE MANPAGE
table=$1
page=$2
names=$("$table") || exit 1
[ -n "$names" ] || { echo "FAIL: $table lists no option"; exit 1; }
# Each tag's words, roff's escapes and fonts taken off.
words=$(awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$page" |
    sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/^\.[A-Z]*//' -e 's/[",]/ /g' | tr -s ' ' '\n')
failures=0
for name in $(echo "$names" | cut -d' ' -f2); do
    if echo "$words" | grep -qxF -e "$name"; then
        echo "PASS: $name"
    else
        echo "FAIL: $page has no entry for $name"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
