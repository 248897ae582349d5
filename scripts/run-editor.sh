#!/usr/bin/env bash
# Starts the editor, or says in one line why it cannot.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quendrel: nessuno schermo disponibile (DISPLAY non impostato); avvia l'editor da una sessione grafica." >&2
    exit 1
fi
exec "$1"
