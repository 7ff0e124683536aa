#!/usr/bin/env bash
# The bash completion of vantrel-cli: subcommands, options, pass counts and
# file names, spaces included.
set -u
completion="$1"
# shellcheck source=/dev/null
source "$completion"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch "a file.txt" "a.txt.MX1" b.doc
failures=0

# Completes the words given, the last one being completed, and checks the
# candidates offered, sorted and joined by "|".
expect() {
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vantrel_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|')
    if [ "$got" = "$wanted" ]; then
        echo "PASS: ${COMP_WORDS[*]} -> $got"
    else
        echo "FAIL: ${COMP_WORDS[*]} -> '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

expect '--help|--version|mix|unmix' vantrel-cli ''
expect 'unmix' vantrel-cli u
expect '--delete' vantrel-cli mix --d
expect '--|--delete|--help|--no|--passes|--password-file|--yes' vantrel-cli unmix a.txt.MX1 --
expect '--no' vantrel-cli mix --no --n
expect '' vantrel-cli mix --yes --n
expect '--passes|--password-file' vantrel-cli mix --pa
expect '1|2|3|4|5|6|7|8|9' vantrel-cli mix -n ''
expect 'a file.txt|a.txt.MX1' vantrel-cli mix --password-file a
expect 'a file.txt|a.txt.MX1' vantrel-cli unmix -n 2 a
expect 'b.doc' vantrel-cli mix b
expect '' vantrel-cli mix -- --d
expect '' vantrel-cli frobnicate ''

exit $((failures > 0))
