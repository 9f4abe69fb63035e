#!/bin/sh
# Runs every fuzz target of a fuzz build for a bounded time, several at once, and fails when any of them
# reports a crash, a leak, a sanitizer error, a timeout or a broken property. Each target starts from the
# corpus kept in the repository (fuzz/corpus/TARGET: seeds and every reproducer found so far, replayed by
# `make test`) and from the seeds fuzz_seed_corpora writes afresh with the dictionaries; the corpora that
# the targets grow are kept in the build directory for the next run. A new reproducer goes into
# fuzz/corpus/TARGET with a name that says what it shows.
#
#   fuzz/run_targets.sh BUILD_DIR SECONDS_PER_TARGET PARALLEL_TARGETS
set -eu

build=$(cd "$1" && pwd)
kept=$(cd "$(dirname "$0")" && pwd)/corpus
seconds=$2
parallel=$3

seeds="$build/fuzz-seeds"
corpora="$build/fuzz-corpus"
logs="$build/fuzz-logs"
artifacts="$build/fuzz-artifacts"
rm -rf "$seeds" "$logs"
mkdir -p "$seeds" "$corpora" "$logs" "$artifacts"
"$build/fuzz/fuzz_seed_corpora" "$seeds"

# The readers that take file names write their input to a scratch directory: a memory file system keeps
# them fast where there is one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm
    export TMPDIR
fi
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:symbolize=1"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS UBSAN_OPTIONS

targets=$(cd "$build/fuzz" && ls fuzz_* | grep -v '^fuzz_seed_corpora$' | grep -v '\.' || true)
if [ -z "$targets" ]; then
    echo "No fuzz targets in $build/fuzz." >&2
    exit 1
fi

run_one() {
    target=$1
    # A database input holds a names file of 10,000 bytes behind the database part.
    case $target in
        fuzz_planet_database | fuzz_cli_planets) max_len=30000 ;;
        *) max_len=4096 ;;
    esac
    dict=""
    if [ -f "$seeds/$target.dict" ]; then
        dict="-dict=$seeds/$target.dict"
    fi
    mkdir -p "$corpora/$target"
    repository=""
    if [ -d "$kept/$target" ]; then
        repository="$kept/$target"
    fi
    # shellcheck disable=SC2086
    if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$max_len" \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" $dict \
        "$corpora/$target" "$seeds/$target" $repository >"$logs/$target.log" 2>&1; then
        echo ok >"$logs/$target.status"
    else
        echo failed >"$logs/$target.status"
    fi
}

running=0
for target in $targets; do
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait
        running=0
    fi
done
wait

failed=0
for target in $targets; do
    log="$logs/$target.log"
    summary=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
    if [ "$(cat "$logs/$target.status")" != ok ] ||
        grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:|Property broken' "$log"; then
        failed=1
        echo "FAILED $target (log: $log)"
        grep -E 'ERROR|runtime error|Property broken|SUMMARY|Test unit written' "$log" | head -n 20 | sed 's/^/    /'
    else
        echo "ok     $target  $summary"
    fi
done
exit "$failed"
