#!/usr/bin/env bash
# The fish completion of vantrel-cli and vantrel, asked of a real fish as a
# press of Tab asks it (complete -C): subcommands, options and their
# descriptions, pass counts, joined values and file names, spaces included.
#   tst_completion_fish.sh OPTIONTABLE vantrel-cli.fish vantrel.fish
set -u
table=$(realpath -e "$1") || exit 1
shift
# shellcheck source=SCRIPTDIR/optionnames.sh
source "$(dirname "$0")/optionnames.sh"
completions=()
for completion in "$@"; do
    completions+=("$(realpath -e "$completion")") || exit 1
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/files" && cd "$folder/files" || exit 1
touch "a file.txt" "a.txt.MX1" b.doc
failures=0

# What fish offers for the command line, one "candidate<Tab>description" a
# line. Whatever fish says besides (a completion file it cannot read, say)
# fails the case.
offered() {
    # shellcheck disable=SC2016 # fish's own variables
    fish --no-config -c 'for file in $argv[2..]; source $file; or exit 1; end; complete -C $argv[1]' \
        "$1" "${completions[@]}" 2>"$folder/said"
}

# The candidates that begin with the word being completed (the line's last).
# Fish 4 also offers those in which the word's letters merely come in order
# ("--d" offers --password-file): which of the program's candidates a word
# matches is fish's own choice, and the same for every command.
matching() {
    local word=$1 candidate
    while IFS= read -r candidate; do
        if [[ $candidate == "$word"* ]]; then
            printf '%s\n' "$candidate"
        fi
    done
}

# Checks the candidates offered, sorted and joined by "|".
expect() {
    local wanted=$1 line=$2 got
    got=$(offered "$line" | cut -f1 | matching "${line##* }" | sort | paste -sd '|')
    if [ -s "$folder/said" ]; then
        echo "FAIL: $line -> fish said: $(cat "$folder/said")"
        failures=$((failures + 1))
    elif [ "$got" = "$wanted" ]; then
        echo "PASS: $line -> $got"
    else
        echo "FAIL: $line -> '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

# Every option offered comes with a description.
expect_described() {
    local line=$1 bare
    bare=$(offered "$line" | grep -v "$(printf '\t.')" | paste -sd '|')
    if [ -z "$bare" ]; then
        echo "PASS: $line -> every option described"
    else
        echo "FAIL: $line -> no description for '$bare'"
        failures=$((failures + 1))
    fi
}

cli_options=$(options_in run)
[ -n "$cli_options" ] || { echo "FAIL: $table lists no option"; exit 1; }
expect 'mix|unmix' 'vantrel-cli '
expect 'unmix' 'vantrel-cli u'
expect "$(options_in command)" 'vantrel-cli -'
expect '--delete' 'vantrel-cli mix --d'
expect "$cli_options" 'vantrel-cli mix -'
expect "$(starting -- <<<"$cli_options")" 'vantrel-cli unmix a.txt.MX1 --'
expect '--no' 'vantrel-cli mix --no --n'
expect '' 'vantrel-cli mix --yes --n'
expect '--passes|--password-file' 'vantrel-cli mix --pa'
expect '1|2|3|4|5|6|7|8|9' 'vantrel-cli mix -n '
expect '1|2|3|4|5|6|7|8|9' 'vantrel-cli mix --passes '
expect '--passes=1|--passes=2|--passes=3|--passes=4|--passes=5|--passes=6|--passes=7|--passes=8|--passes=9' \
    'vantrel-cli mix --passes='
expect '--passes=3' 'vantrel-cli unmix --passes=3'
expect 'a file.txt|a.txt.MX1' 'vantrel-cli mix --passes=3 a'
expect '-|a file.txt|a.txt.MX1|b.doc' 'vantrel-cli mix --password-file '
expect '--password-file=-|--password-file=a file.txt|--password-file=a.txt.MX1|--password-file=b.doc' \
    'vantrel-cli mix --password-file='
expect 'a file.txt|a.txt.MX1' 'vantrel-cli mix --password-file a'
expect 'a file.txt|a.txt.MX1' 'vantrel-cli unmix -n 2 a'
expect 'b.doc' 'vantrel-cli mix b'
expect '' 'vantrel-cli mix -- --d'
expect 'a file.txt|a.txt.MX1|b.doc' 'vantrel-cli mix -- '
expect '' 'vantrel-cli frobnicate '
expect_described 'vantrel-cli -'
expect_described 'vantrel-cli mix -'

expect '--help|--mix|--unmix|--version' 'vantrel -'
expect '--mix' 'vantrel --m'
expect '--help|--mix|--unmix|--version' 'vantrel --'
expect '--mix|--unmix' 'vantrel a.txt.MX1 -'
expect '' 'vantrel --unmix -'
expect 'a file.txt|a.txt.MX1|b.doc' 'vantrel '
expect 'a file.txt|a.txt.MX1' 'vantrel --mix a'
# One file at most.
expect '' 'vantrel b.doc a'
expect '' 'vantrel -- -'
expect 'a file.txt|a.txt.MX1' 'vantrel -- a'
expect_described 'vantrel -'

exit $((failures > 0))
