#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quendrel need,
# when any of them is missing. Runs apt-get as root, or through sudo.
#   scripts/install-deps.sh            what building and running need
#   scripts/install-deps.sh --test     also what the tests need (the resource check, the
#                                      C and assembly the command line writes, the desktop
#                                      entry and the manual page)
#   scripts/install-deps.sh --format   also clang-format, for `make format`
#   scripts/install-deps.sh --with-tools   python3 and python3-pil, for the generator
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-dev pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    qt6-tools-dev qt6-l10n-tools
    libgtest-dev libgmock-dev libbenchmark-dev libgif-dev
    fonts-wine fonts-dejavu-core
    xvfb xauth
)
for option in "$@"; do
    case $option in
        # The resource generator and its check, which the tests run.
        --with-tools) packages+=(python3 python3-pil) ;;
        # Also a C compiler and binutils to build the source the command line writes,
        # desktop-file-validate for the desktop entry and man for the manual page.
        --test) packages+=(python3 python3-pil gcc binutils desktop-file-utils man-db) ;;
        --format) packages+=(clang-format) ;;
        *)
            echo "install-deps.sh: opzione sconosciuta $option (ammesse: --test, --format, --with-tools)" >&2
            exit 2
            ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Quendrel: installo i pacchetti mancanti: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    echo "Quendrel: mancano i pacchetti ${missing[*]} e non ho i permessi per installarli (serve root o sudo)." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another package manager may hold the lock for a while (an automatic update at
# boot): apt-get waits up to two minutes for it, and this says so first.
lock_wait=(-o DPkg::Lock::Timeout=120)
for lock in /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock; do
    if [ -e "$lock" ] && command -v flock >/dev/null 2>&1 && ! "${run[@]}" flock -n "$lock" true 2>/dev/null; then
        echo "Quendrel: un altro programma sta installando pacchetti; aspetto fino a due minuti che finisca."
        break
    fi
done
if ! "${run[@]}" apt-get "${lock_wait[@]}" update -qq ||
    ! "${run[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Quendrel: impossibile installare ${missing[*]} con apt-get; installali a mano e riprova." >&2
    exit 1
fi
