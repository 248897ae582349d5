#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, each on a scratch
# copy of its seed corpus; fails on the first crash, hang or sanitizer report,
# and when a target is not built. What a target found stays in
# <build>/fuzz-artifacts/<target>/, beside its log <target>.log.
set -euo pipefail
build=$1
seconds=${2:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
artifacts=$(cd "$build" && pwd)/fuzz-artifacts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# target  seed corpus (under tests/data)
targets=(
    "fuzz_picture imaging/corpus"
    "fuzz_raw4bpp mapfile/corpus"
    "fuzz_raw8bpp mapfile/corpus"
    "fuzz_raw8bpptext mapfile/corpus"
    "fuzz_palette editor/palette-corpus"
    "fuzz_compression mapfile/compressed-corpus"
    "fuzz_settings face/settings-corpus"
    "fuzz_import mapfile/import-corpus"
    "fuzz_tilegraphics mapfile/tilegraphics-corpus"
)

# Every target must be there before any runs: a missing one is a broken build,
# not a pass.
missing=()
for entry in "${targets[@]}"; do
    read -r name _ <<<"$entry"
    [ -x "$build/bin/$name" ] || missing+=("$name")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "fuzz: target non compilati in $build/bin: ${missing[*]}" >&2
    exit 1
fi

# Says where each input a target saved lies, and shows its first bytes.
show_artifacts() {
    local dir=$1 found=0
    for file in "$dir"/*; do
        [ -f "$file" ] || continue
        found=1
        echo "fuzz: input salvato: $file ($(stat -c %s "$file") byte), primi 64 byte:" >&2
        od -A x -t x1z -v -N 64 "$file" >&2
    done
    [ $found -eq 1 ] || echo "fuzz: nessun input salvato in $dir" >&2
}

rm -rf "$artifacts"
mkdir -p "$artifacts"
summary=()
for entry in "${targets[@]}"; do
    read -r name seeds <<<"$entry"
    mkdir -p "$scratch/$name" "$artifacts/$name"
    [ -d "$top/tests/data/$seeds" ] && cp -r "$top/tests/data/$seeds/." "$scratch/$name/"
    log=$artifacts/$name.log
    echo "fuzz: $name per ${seconds}s"
    # A single input that takes longer than -timeout counts as a hang and fails the run.
    if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1 \
        "$build/bin/$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name/" "$scratch/$name" 2>"$log"; then
        echo "fuzz: $name fallito (registro completo: $log):" >&2
        tail -n 40 "$log" >&2
        show_artifacts "$artifacts/$name"
        exit 1
    fi
    grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true
    executed=$(grep -E '^stat::number_of_executed_units:' "$log" | tail -n 1 || true)
    if [ -z "$executed" ]; then
        echo "fuzz: $name non ha riportato le sue statistiche (registro: $log)" >&2
        exit 1
    fi
    echo "$name $executed"
    summary+=("$name $executed")
done
echo "fuzz: esecuzioni per target"
printf '  %s\n' "${summary[@]}"
