#!/bin/bash
# The manual page of skyvellum-calc against the program: every subcommand and option that --help lists has
# its entry in the page, the page names no subcommand the program lacks, and groff reads it without warning.
set -u
program=$1
page=$2
groff=${3:-}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# CLI11's help: the subcommands are the indented first words under "Subcommands:".
subcommands=$("$program" --help | sed -n '/^Subcommands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[[ -n $subcommands ]] || fail "the program's --help lists no subcommand"
documented=$(sed -n 's/^\.SS \(.*\)$/\1/p' "$page")

for subcommand in $subcommands; do
    grep -qx "$subcommand" <<<"$documented" || fail "subcommand $subcommand has no section (.SS) in $page"
    for option in $("$program" "$subcommand" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
        [[ $option == --help ]] && continue
        grep -q -- "${option//-/\\\\-}" "$page" || fail "option $option of $subcommand is not in $page"
    done
done
for section in $documented; do
    grep -qx "$section" <<<"$subcommands" || fail "$page documents a subcommand $section that the program does not have"
done
for option in $("$program" --help | sed -n 's/^  \(-h,\)\{0,1\}\(--[a-z-]*\).*/\2/p'); do
    grep -q -- "^\.B.* ${option//-/\\\\-}" "$page" || fail "option $option is not under OPTIONS in $page"
done
for status in 0 1 2; do
    grep -A1 '^\.TP' "$page" | grep -qx "\.B $status" || fail "exit status $status is not described in $page"
done

if [[ -n $groff ]]; then
    warnings=$("$groff" -man -Tutf8 -ww -z "$page" 2>&1)
    [[ -z $warnings ]] || fail "groff warns about $page: $warnings"
else
    fail "groff is missing; it checks the page (scripts/install-deps installs it)"
fi
echo "$failures failed"
[[ $failures -eq 0 ]]
