# fish completion for vantrel

# The window opens on one file at most; --help and --version end the program
# at once, so they come first or not at all.

# No FILE on the line yet: every word so far is an option, or "--".
function __vantrel_no_file_yet
    set -l words (commandline -opc)
    set -e words[1]
    set -l after_options
    for word in $words
        if set -q after_options[1]; or not string match -q -- '-*' $word
            return 1
        else if test "$word" = --
            set after_options 1
        end
    end
end

# Options are still read: no "--" so far.
function __vantrel_options_open
    not contains -- -- (commandline -opc)
end

function __vantrel_first_word
    test (count (commandline -opc)) -eq 1
end

complete -c vantrel -f
complete -c vantrel -n __vantrel_first_word -l help -d "show the help and exit"
complete -c vantrel -n __vantrel_first_word -l version -d "show the program's version and exit"
complete -c vantrel -n '__vantrel_options_open; and not __fish_seen_argument -l mix -l unmix' -l mix \
    -d 'open the window on FILE with Mix chosen'
complete -c vantrel -n '__vantrel_options_open; and not __fish_seen_argument -l mix -l unmix' -l unmix \
    -d 'open the window on FILE with UnMix chosen'
complete -c vantrel -n __vantrel_no_file_yet -F
