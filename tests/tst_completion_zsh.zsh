#!/usr/bin/env zsh
# The zsh completion of vantrel-cli and vantrel, asked of a real interactive
# zsh in a pseudo-terminal as a press of Tab asks it: subcommands, options,
# pass counts, joined values and file names, spaces included.
#   zsh -f tst_completion_zsh.zsh OPTIONTABLE _vantrel-cli _vantrel
zmodload zsh/zpty || exit 1
table=${1:A}
[[ -x $table ]] || { print "FAIL: no option table $1"; exit 1 }
shift
source ${0:A:h}/optionnames.sh || exit 1
folder=$(mktemp -d)
trap 'zpty -d completion 2>/dev/null; rm -rf -- $folder' EXIT
mkdir -- $folder/functions $folder/files || exit 1
cp -- $@ $folder/functions/ || exit 1
cd -- $folder/files || exit 1
touch "a file.txt" a.txt.MX1 b.doc
offered=$folder/offered

# The shell under test loads only the completion system and these functions.
# Each match is caught where it is added, unquoted; listing is off, so that no
# question stops a completion; and a mark on the terminal ends each one.
zpty completion zsh -f -i
zpty -w completion "bindkey -e; unsetopt auto_list"
zpty -w completion "fpath=(${(q)folder}/functions \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w completion "compadd() { local -a found; builtin compadd -O found \"\$@\";" \
    "print -rl -- \${(Q)found} >>${(q)offered}; builtin compadd \"\$@\"; }"
# (The mark is written in two pieces so that the terminal's echo of this
# line does not contain it.)
zpty -w completion "_test_mark() { print -n -- '<'completed'>'; comppostfuncs=(_test_mark); };" \
    "comppostfuncs=(_test_mark)"

failures=0
# Types the line and a Tab, and checks the candidates offered, sorted and
# joined by "|".
expect() {
    local wanted=$1 line=$2 chunk got
    : >| $offered
    zpty -w -n completion "$line"$'\t'
    zpty -r completion chunk '*<completed>*' || { print "FAIL: no completion for '$line'"; exit 1 }
    zpty -w -n completion $'\C-u'
    got=$(sort -u $offered | grep -v '^$' | paste -sd '|')
    if [[ $got == $wanted ]]; then
        print -r -- "PASS: $line -> $got"
    else
        print -r -- "FAIL: $line -> '$got', expected '$wanted'"
        (( failures++ ))
    fi
}

cli_options=$(options_in run)
[[ -n $cli_options ]] || { print "FAIL: $table lists no option"; exit 1 }
expect 'mix|unmix' 'vantrel-cli '
expect 'unmix' 'vantrel-cli u'
expect "$(options_in command)" 'vantrel-cli -'
expect '--delete' 'vantrel-cli mix --d'
expect $cli_options 'vantrel-cli mix -'
expect "$(starting -- <<<$cli_options)" 'vantrel-cli unmix a.txt.MX1 --'
# An option is not offered twice, and --yes not beside --no.
expect '' 'vantrel-cli mix --no --n'
expect '' 'vantrel-cli mix --yes --n'
expect '--passes|--password-file' 'vantrel-cli mix --pa'
expect '1|2|3|4|5|6|7|8|9' 'vantrel-cli mix -n '
expect '1|2|3|4|5|6|7|8|9' 'vantrel-cli mix --passes '
expect '1|2|3|4|5|6|7|8|9' 'vantrel-cli mix --passes='
expect '3' 'vantrel-cli unmix --passes=3'
expect 'a file.txt|a.txt.MX1' 'vantrel-cli mix --passes=3 a'
expect '-|a file.txt|a.txt.MX1|b.doc' 'vantrel-cli mix --password-file '
expect '-|a file.txt|a.txt.MX1|b.doc' 'vantrel-cli mix --password-file='
expect 'a file.txt|a.txt.MX1' 'vantrel-cli mix --password-file a'
expect 'a file.txt|a.txt.MX1' 'vantrel-cli unmix -n 2 a'
expect 'b.doc' 'vantrel-cli mix b'
expect '' 'vantrel-cli mix -- --d'
expect 'a file.txt|a.txt.MX1|b.doc' 'vantrel-cli mix -- '
expect '' 'vantrel-cli frobnicate '

expect '--help|--mix|--unmix|--version' 'vantrel -'
expect '--mix' 'vantrel --m'
expect '--mix|--unmix' 'vantrel a.txt.MX1 -'
expect '' 'vantrel --unmix -'
expect 'a file.txt|a.txt.MX1|b.doc' 'vantrel '
expect 'a file.txt|a.txt.MX1' 'vantrel --mix a'
# One file at most.
expect '' 'vantrel b.doc a'
expect '' 'vantrel -- -'
expect 'a file.txt|a.txt.MX1' 'vantrel -- a'

exit $(( failures > 0 ))
