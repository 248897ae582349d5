#!/usr/bin/env bash
# Starts the editor, or says in one line why it cannot.
#   scripts/run-editor.sh PROGRAM   starts PROGRAM
#   scripts/run-editor.sh --check   only checks that there is a screen to start it on
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quendrel: nessuno schermo disponibile (DISPLAY non impostato); avvia l'editor da una sessione grafica." >&2
    exit 1
fi
[ "${1:-}" = "--check" ] && exit 0
exec "$1"
