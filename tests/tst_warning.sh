#!/bin/sh
# The warning about the mix says, in each document that carries it, what
# docs/warning.md gives as its authoritative wording: the man pages as man
# shows them, the README and the metainfo with their markup set aside.
# Usage: tst_warning.sh SOURCE_FOLDER
set -u
source=$1

# Text as one line: markup gone, every run of blanks and line breaks one space.
flat() { tr -s ' \t\n' '   ' | sed 's/^ //; s/ $//'; }
wording() {
    sed -n "/^<!-- $1 -->\$/,/^<!-- \\/$1 -->\$/p" "$source/docs/warning.md" |
        sed '1d; $d; s/\*\*//g' | flat
}
# One line per output line, no wrapping, hyphenation or highlighting.
man_text() { LC_ALL=C.UTF-8 groff -man -Tutf8 -rLL=100000n -rHY=0 -P-cbou "$1" 2>/dev/null | flat; }
markdown_text() { sed 's/\*\*//g; s/`//g' "$1" | flat; }
xml_text() { sed 's/<[^>]*>//g' "$1" | flat; }

full=$(wording full)
short=$(wording short)
if [ -z "$full" ] || [ -z "$short" ]; then
    echo "FAIL: docs/warning.md lacks its marked full or short wording"
    exit 1
fi

failed=0
check() { # NAME WORDING-NAME WORDING TEXT
    case $4 in
    *"$3"*) echo "PASS: $1 carries the $2 wording" ;;
    *)
        echo "FAIL: $1 does not carry the $2 wording of docs/warning.md:"
        echo "    $3"
        failed=1
        ;;
    esac
}
check dist/vantrel.1 full "$full" "$(man_text "$source/dist/vantrel.1")"
check dist/vantrel-cli.1 full "$full" "$(man_text "$source/dist/vantrel-cli.1")"
check README.md full "$full" "$(markdown_text "$source/README.md")"
check dist/org.vantrel.Vantrel.metainfo.xml.in short "$short" \
    "$(xml_text "$source/dist/org.vantrel.Vantrel.metainfo.xml.in")"
exit "$failed"
