# Bash completion of skyvellum-calc. The subcommands and their options are read from the program's own
# --help, so a new subcommand completes as soon as the program has it.

# The subcommands, or the options or positional arguments of one subcommand (of the program when none is
# given), one a line, as CLI11 lists them in the help.
_skyvellum_calc_help_words() {
    local program=$1 what=$2 subcommand=${3:-} section="" line first
    "$program" ${subcommand:+"$subcommand"} --help 2>/dev/null | while IFS= read -r line; do
        case $line in
            Subcommands:*) section=subcommands ;;
            Options:*) section=options ;;
            Positionals:*) section=positionals ;;
            "") ;;
            *)
                read -r first _ <<<"$line"
                if [[ $what == subcommands && $section == subcommands && $line == "  "[!\ -]* ]]; then
                    printf '%s\n' "$first"
                elif [[ $what == positionals && $section == positionals ]]; then
                    printf '%s\n' "$first"
                elif [[ $what == options && $section == options && $first == -* ]]; then
                    local name
                    for name in ${first//,/ }; do
                        printf '%s\n' "$name"
                    done
                fi
                ;;
        esac
    done
}

_skyvellum_calc() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]}
    COMPREPLY=()

    case $prev in
        --locale)
            mapfile -t COMPREPLY < <(compgen -W "$(locale -a 2>/dev/null)" -- "$cur")
            return
            ;;
        --names)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
    esac

    # The subcommand is the first word that is neither an option nor the value of --locale.
    local subcommand="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --locale) ((i++)) ;;
            -*) ;;
            *)
                subcommand=${COMP_WORDS[i]}
                break
                ;;
        esac
    done

    # An unknown word there is no subcommand: the program's help would answer for it, offering its own options.
    if [[ -n $subcommand ]] && ! grep -qx -- "$subcommand" < <(_skyvellum_calc_help_words "$program" subcommands); then
        return
    fi

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_skyvellum_calc_help_words "$program" options "$subcommand")" -- "$cur")
    elif [[ -z $subcommand ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_skyvellum_calc_help_words "$program" subcommands)" -- "$cur")
    elif [[ -n $(_skyvellum_calc_help_words "$program" positionals "$subcommand") ]]; then
        # A subcommand with positional arguments takes file names (planets DATABASE).
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -F _skyvellum_calc skyvellum-calc
