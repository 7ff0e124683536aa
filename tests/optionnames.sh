# shellcheck shell=bash
# Sourced by the completion tests (bash and zsh alike), with table set to the
# optiontable program: the options vantrel-cli's parser reads, as its option
# table lists them.

# The options read in a place, "command" (before mix or unmix) or "run"
# (after it), as a completion offers them, sorted and joined by "|", with the
# words given after the place added ("end" excepted). A flag's one-letter name
# (-h) is typed whole and never offered; the lone "--" only with "end": zsh
# and fish end the options themselves.
options_in() {
    local place=$1
    shift
    {
        # shellcheck disable=SC2154 # the sourcing test sets it
        "$table" | awk -v place="$place" -v end="$*" '
            ($1 == place || $1 == "both") &&
                ($3 == "value" || $2 ~ /^--./ || ($2 == "--" && end ~ /(^| )end( |$)/)) { print $2 }'
        printf '%s\n' "$@" | grep -vx -e end -e ''
    } | sort | paste -sd '|'
}

# Those of a list joined by "|" that begin with the word given.
starting() {
    tr '|' '\n' | grep -e "^$1" | paste -sd '|'
}
