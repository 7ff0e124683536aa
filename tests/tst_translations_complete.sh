#!/bin/sh
# Every text in the sources has a finished translation in every .ts file, and
# no .ts file holds a text the sources no longer have: lupdate, run on
# copies, adds a new text as unfinished and marks a changed one's old text
# vanished. Usage: tst_translations_complete.sh SOURCE_FOLDER LUPDATE_COMMAND...
# where the command is the update_translations target's, less its -ts files,
# run in the source folder as the target runs it.
set -u
source=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source"/translations/*.ts "$work"/
if ! (cd "$source" && "$@" -ts "$work"/*.ts) >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    exit 1
fi
failed=0
for ts in "$work"/*.ts; do
    name=$(basename "$ts")
    # Each message whose translation is not finished, whole.
    stale=$(awk '/<message/ { block = ""; inside = 1 }
        inside { block = block $0 "\n" }
        /<\/message>/ { inside = 0
            if (block ~ /type="(unfinished|vanished|obsolete)"/) printf "%s", block }' "$ts")
    if [ -n "$stale" ]; then
        echo "FAIL: $name lacks a finished translation of, or still holds:"
        echo "$stale"
        failed=1
    else
        echo "PASS: $name"
    fi
done
exit "$failed"
