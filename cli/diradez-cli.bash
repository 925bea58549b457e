# bash completion for diradez-cli: commands, each command's options, and the values of the
# options that take fixed ones. Installed as share/bash-completion/completions/diradez-cli;
# tests/cli/completion_test.sh keeps the option lists in step with each command's --help.

# The options of a command.
_diradez_cli_options() {
    case $1 in
    generate) echo "--kind --region --sex --count --seed --unique --format --threads --progress --help" ;;
    check) echo "--kind --format --explain --threads --progress --help" ;;
    regions) echo "--format --help" ;;
    esac
}

# The values an option of a command takes; nothing when they are free (a count, a seed, a
# number of threads).
_diradez_cli_values() {
    case $1:$2 in
    generate:--kind) echo "national resident-new resident-old" ;;
    check:--kind) echo "desktop national resident any" ;;
    *:--format) echo "text csv json" ;;
    *:--sex) echo "male female 1 2 any" ;;
    *:--region) echo {A..Z} any ;;
    esac
}

# Whether an option of a command takes a value.
_diradez_cli_takes_value() {
    case $2 in
    --kind | --format | --sex | --region | --count | --seed | --threads) return 0 ;;
    *) return 1 ;;
    esac
}

_diradez_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        local words="generate check regions"
        [[ $cur == -* ]] && words="--help --version"
        mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
        return
    fi
    local command=${COMP_WORDS[1]} option=$prev i
    # No completion after --, where only texts to check follow.
    for ((i = 2; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && return
    done
    # With = among the word breaks, --format=cs arrives as "--format" "=" "cs".
    if [[ $cur == = ]]; then
        cur="" option=$prev
    elif [[ $prev == = ]] && ((COMP_CWORD >= 3)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    if [[ $option == --* ]] && _diradez_cli_takes_value "$command" "$option"; then
        mapfile -t COMPREPLY < <(compgen -W "$(_diradez_cli_values "$command" "$option")" -- "$cur")
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_diradez_cli_options "$command")" -- "$cur")
    fi
}

complete -F _diradez_cli diradez-cli
