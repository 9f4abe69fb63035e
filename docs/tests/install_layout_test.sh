#!/bin/bash
# A fresh `cmake --install` under a prefix of its own: the programs in bin, the data files where the
# installed program looks for them (its own directory plus the data path it was built with), the desktop
# files, the icon in every hicolor size at that size, the manual pages, the completion and the documents.
set -u
build=$1
prefix=$2
bindir=$3
data_from_program=$4
app_id=$5
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install failed"; exit 1; }

for program in skyvellum skyvellum-calc; do
    [[ -x $prefix/$bindir/$program ]] || fail "$program is not installed in $bindir"
done
for data in SKYVELLUM.HLP MISSIONO.TXT; do
    found=$prefix/$bindir/$data_from_program/$data
    [[ -s $found ]] || fail "$data is not where the installed program looks for it ($found)"
done

share=$prefix/share
[[ -f $share/applications/$app_id.desktop ]] || fail "the desktop entry is not installed"
[[ -f $share/metainfo/$app_id.metainfo.xml ]] || fail "the metainfo is not installed"
grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" || fail "the desktop entry does not name the icon $app_id"
[[ -f $share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "the scalable icon is not installed"
sizes=0
for dir in "$share"/icons/hicolor/*x*/apps; do
    size=${dir%/apps}
    size=${size##*/}
    png=$dir/$app_id.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    measured=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [[ $measured == "$size" ]] || fail "the icon in $size is $measured"
    sizes=$((sizes + 1))
done
[[ $sizes -ge 6 ]] || fail "only $sizes icon sizes are installed"

for page in skyvellum skyvellum-calc; do
    gzip -t "$share/man/man1/$page.1.gz" 2>/dev/null || fail "the manual page $page.1.gz is missing or damaged"
done
[[ -f $share/bash-completion/completions/skyvellum-calc ]] || fail "the bash completion is not where bash-completion looks"
for doc in LICENSE README.md changelog.gz copyright; do
    [[ -s $share/doc/skyvellum/$doc ]] || fail "$doc is not in share/doc/skyvellum"
done
grep -q "GNU GENERAL PUBLIC LICENSE" "$share/doc/skyvellum/LICENSE" || fail "the installed LICENSE is not the GPL"

# The installed companion runs from another directory.
(cd / && "$prefix/$bindir/skyvellum-calc" --version) | grep -q "^skyvellum-calc " ||
    fail "the installed skyvellum-calc does not run"

echo "$failures failed"
[[ $failures -eq 0 ]]
