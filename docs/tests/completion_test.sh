#!/bin/bash
# The bash completion of skyvellum-calc, run on the real program: each case is a command line being typed
# and the words that Tab must offer for its last word.
set -u
program=$(realpath "$1")
completion=$2
# shellcheck source=/dev/null
source "$completion"
cd "$(mktemp -d)" || exit 1
touch PDATA1.DAT PLANET.NM notes.txt

failures=0
# name | words typed (the last one is being completed) | the offer expected
cases=(
    "every subcommand after the program|skyvellum-calc ''|defence economics fighters minehit planets population"
    "subcommands by their first letters|skyvellum-calc p|planets population"
    "the program's options|skyvellum-calc -|--help --locale --version -h"
    "the options of planets|skyvellum-calc planets --|--help --names"
    "a database file after planets|skyvellum-calc planets PD|PDATA1.DAT"
    "a names file after --names|skyvellum-calc planets PDATA1.DAT --names PLA|PLANET.NM"
    "the subcommand after a locale|skyvellum-calc --locale C mi|minehit"
    "locales after --locale|skyvellum-calc --locale POS|POSIX"
    "no file names for a stream subcommand|skyvellum-calc economics ''|"
    "nothing for an unknown subcommand's options|skyvellum-calc nonesuch -|"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name typed expected <<<"$case"
    eval "COMP_WORDS=($typed)"
    COMP_WORDS[0]=$program
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _skyvellum_calc
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ *$//')
    # shellcheck disable=SC2086  # the expected words, split
    expected_sorted=$(printf '%s\n' $expected | sort | tr '\n' ' ' | sed 's/ *$//')
    if [[ "$offered" != "$expected_sorted" ]]; then
        echo "FAIL: $name: typed '$typed', Tab offered '$offered', expected '$expected_sorted'"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
done
echo "${#cases[@]} cases, $failures failed"
[[ $failures -eq 0 ]]
