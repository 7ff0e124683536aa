#!/usr/bin/env bash
# The bash completion of vantrel-cli and vantrel: subcommands, options, pass
# counts, joined values and file names, spaces included.
#   tst_completion_bash.sh OPTIONTABLE VANTREL_CLI_COMPLETION VANTREL_COMPLETION
set -u
table=$(realpath -e "$1") || exit 1
shift
# shellcheck source=SCRIPTDIR/optionnames.sh
source "$(dirname "$0")/optionnames.sh"
for completion in "$@"; do
    # shellcheck source=/dev/null
    source "$completion"
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch "a file.txt" "a.txt.MX1" b.doc
failures=0

# Completes the words given as bash splits them, the last one being
# completed, and checks the candidates offered, sorted and joined by "|".
expect() {
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    case $1 in
    vantrel-cli) _vantrel_cli ;;
    vantrel) _vantrel ;;
    esac
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|')
    if [ "$got" = "$wanted" ]; then
        echo "PASS: ${COMP_WORDS[*]} -> $got"
    else
        echo "FAIL: ${COMP_WORDS[*]} -> '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

cli_options=$(options_in run end)
[ -n "$cli_options" ] || { echo "FAIL: $table lists no option"; exit 1; }
expect "$(options_in command mix unmix)" vantrel-cli ''
expect 'unmix' vantrel-cli u
expect "$(options_in command)" vantrel-cli -
expect '--delete' vantrel-cli mix --d
expect "$(starting -- <<<"$cli_options")" vantrel-cli unmix a.txt.MX1 --
expect "$cli_options" vantrel-cli mix -
expect '--no' vantrel-cli mix --no --n
expect '' vantrel-cli mix --yes --n
expect '--passes|--password-file' vantrel-cli mix --pa
expect '1|2|3|4|5|6|7|8|9' vantrel-cli mix -n ''
expect '1|2|3|4|5|6|7|8|9' vantrel-cli mix --passes ''
# "--passes=" as bash splits it by default ("=" is a word break) ...
expect '1|2|3|4|5|6|7|8|9' vantrel-cli mix --passes =
expect '3' vantrel-cli mix --passes = 3
expect 'a file.txt|a.txt.MX1' vantrel-cli mix --password-file = a
# ... and with "=" taken out of COMP_WORDBREAKS.
expect '--passes=1|--passes=2|--passes=3|--passes=4|--passes=5|--passes=6|--passes=7|--passes=8|--passes=9' \
    vantrel-cli mix --passes=
expect '--passes=3' vantrel-cli unmix --passes=3
expect '--password-file=a file.txt|--password-file=a.txt.MX1' vantrel-cli mix --password-file=a
# After the value, files again.
expect 'a file.txt|a.txt.MX1' vantrel-cli mix --passes = 3 a
expect '-|a file.txt|a.txt.MX1|b.doc' vantrel-cli mix --password-file ''
expect '-' vantrel-cli mix --password-file -
expect 'a file.txt|a.txt.MX1' vantrel-cli mix --password-file a
expect 'a file.txt|a.txt.MX1' vantrel-cli unmix -n 2 a
expect 'b.doc' vantrel-cli mix b
expect '' vantrel-cli mix -- --d
expect '' vantrel-cli mix -- -
expect '' vantrel-cli frobnicate ''

expect '--|--help|--mix|--unmix|--version' vantrel -
expect '--mix' vantrel --m
expect '--|--mix|--unmix' vantrel a.txt.MX1 -
expect '--' vantrel --unmix -
expect 'a file.txt|a.txt.MX1|b.doc' vantrel ''
expect 'a file.txt|a.txt.MX1' vantrel --mix a
# One file at most.
expect '' vantrel b.doc a
expect '' vantrel --mix b.doc ''
expect '' vantrel -- -
expect 'a file.txt|a.txt.MX1' vantrel -- a

exit $((failures > 0))
