#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, each on a scratch
# copy of its seed corpus; fails on the first crash or sanitizer report.
set -euo pipefail
build=$1
seconds=${2:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# target  seed corpus (under tests/data)
targets=(
    "fuzz_picture imaging/corpus"
    "fuzz_raw4bpp mapfile/corpus"
    "fuzz_raw8bpp mapfile/corpus"
    "fuzz_hextobytes mapfile/hex-corpus"
)
for entry in "${targets[@]}"; do
    read -r name seeds <<<"$entry"
    exe=$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)
    if [ -z "$exe" ]; then
        echo "fuzz: $name not built, skipped"
        continue
    fi
    mkdir -p "$scratch/$name"
    [ -d "$top/tests/data/$seeds" ] && cp -r "$top/tests/data/$seeds/." "$scratch/$name/"
    echo "fuzz: $name for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1 \
        "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$scratch/" "$scratch/$name" 2>"$scratch/$name.log" || {
        echo "fuzz: $name failed:" >&2
        tail -n 40 "$scratch/$name.log" >&2
        exit 1
    }
    grep -E '^(Done|#[0-9]+ *DONE)' "$scratch/$name.log" | tail -n 1 || true
done
