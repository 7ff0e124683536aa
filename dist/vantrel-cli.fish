# fish completion for vantrel-cli

# The options of mix and unmix, which come after the command.
function __vantrel_cli_running
    __fish_seen_subcommand_from mix unmix; and not contains -- -- (commandline -opc)
end

complete -c vantrel-cli -f
complete -c vantrel-cli -n __fish_use_subcommand -a mix -d 'mix (scramble) each FILE'
complete -c vantrel-cli -n __fish_use_subcommand -a unmix -d 'unmix each FILE'
complete -c vantrel-cli -n __fish_use_subcommand -l help -d 'show the help and exit'
complete -c vantrel-cli -n __fish_use_subcommand -l version -d 'show the version and exit'

# The window's list of pass counts; any count up to 32767 is taken too.
complete -c vantrel-cli -n __vantrel_cli_running -s n -l passes -x -a '1 2 3 4 5 6 7 8 9' \
    -d 'passes of each run (default 1)'
complete -c vantrel-cli -n __vantrel_cli_running -l delete \
    -d 'delete each input, and the layers between, once its run has finished'
complete -c vantrel-cli -n '__vantrel_cli_running; and not __fish_seen_argument -l no' -l yes \
    -d 'answer Yes to the layer questions without asking'
complete -c vantrel-cli -n '__vantrel_cli_running; and not __fish_seen_argument -l yes' -l no \
    -d 'answer No to the layer questions without asking'
# "-" is standard input.
complete -c vantrel-cli -n __vantrel_cli_running -l password-file -r -F \
    -a "(printf '%s\t%s\n' - 'standard input')" -d 'take the password from the first line of FILE'
complete -c vantrel-cli -n __vantrel_cli_running -l help -d 'show the help and exit'
# Every other word is a FILE.
complete -c vantrel-cli -n '__fish_seen_subcommand_from mix unmix' -F
