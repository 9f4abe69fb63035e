#!/bin/bash
# screenshots_test.sh SOURCE_DIR: the pictures that the README and the AppStream metainfo show are the
# ones scripts/screenshots takes. Each picture they name lies in docs/screenshots as a PNG, each picture
# there is taken by the script (none is left over from a window renamed or gone) and shown by the README.
set -u
source_dir=$1
pictures="$source_dir/docs/screenshots"
readme="$source_dir/README.md"
metainfo="$source_dir/app/desktop/io.github.skyvellum.Skyvellum.metainfo.xml.in"
script="$source_dir/scripts/screenshots"
failures=0

fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

shown_by_readme=$(grep -o 'docs/screenshots/[A-Za-z0-9_-]*\.png' "$readme" | sed 's|.*/||; s|\.png$||' | sort -u)
shown_by_metainfo=$(grep -o '@SKYVELLUM_SCREENSHOT_BASE_URL@/[A-Za-z0-9_-]*\.png' "$metainfo" |
    sed 's|.*/||; s|\.png$||' | sort -u)
# The script's table rows ("file|title|keys") and its single shots ("shoot file ...").
taken=$( (sed -n 's/^ *"\([A-Za-z0-9_-]*\)|.*/\1/p' "$script"; sed -n 's/^ *shoot \([A-Za-z0-9_-]*\) .*/\1/p' "$script") |
    sort -u)
present=$(find "$pictures" -maxdepth 1 -name '*.png' -printf '%f\n' | sed 's/\.png$//' | sort -u)

[ -n "$shown_by_readme" ] || fail "The README shows no screenshot."
[ -n "$shown_by_metainfo" ] || fail "The metainfo lists no screenshot."
[ -n "$taken" ] || fail "scripts/screenshots takes no picture that this check can read."

for name in $shown_by_readme $shown_by_metainfo; do
    file="$pictures/$name.png"
    if [ ! -f "$file" ]; then
        fail "$name.png is shown but missing from docs/screenshots."
    elif [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        fail "$file is not a PNG picture."
    fi
done
for name in $present; do
    grep -qx "$name" <<<"$taken" || fail "docs/screenshots/$name.png is not taken by scripts/screenshots."
    grep -qx "$name" <<<"$shown_by_readme" || fail "docs/screenshots/$name.png is not shown by the README."
done
for name in $taken; do
    grep -qx "$name" <<<"$present" || fail "scripts/screenshots takes $name.png, which docs/screenshots lacks."
done

[ "$failures" -eq 0 ] || exit 1
echo "$(wc -w <<<"$present") screenshots, each taken by the script and shown by the README."
