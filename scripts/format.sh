#!/usr/bin/env bash
# Formats every tracked C++ file with the repository's .clang-format, or with
# --check only says which ones are not formatted (and fails if any is not).
set -euo pipefail
cd "$(dirname "$0")/.."

# The tree is formatted with clang-format 14 (Debian 12's); other versions
# format some constructs differently.
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
    echo "Formato: clang-format non trovato; installalo con scripts/install-deps.sh --format." >&2
    exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
    echo "Formato: nessun file C++ trovato con git ls-files (serve una copia git del progetto)." >&2
    exit 1
fi

if [ "${1:-}" != "--check" ]; then
    "$format" -i "${files[@]}"
    echo "Formato: ${#files[@]} file formattati con $("$format" --version | sed 's/.*version //')."
    exit 0
fi

report=$("$format" --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if [ $status -ne 0 ]; then
    # clang-format names each file it would change in lines "file:line:col: error: ...".
    mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
    head -n 40 <<<"$report" >&2
    if [ ${#bad[@]} -eq 0 ]; then
        echo "Formato: clang-format non è riuscito a leggere i file (vedi sopra)." >&2
        exit 1
    fi
    echo "Formato: ${#bad[@]} file non formattati secondo .clang-format (${bad[*]}); correggili con: make format" >&2
    exit 1
fi
echo "Formato: ${#files[@]} file C++ formattati correttamente."
