#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a seeded field of ten stars in a real X server, on a
# private session bus with the accessibility bus, and lets a listening
# screen-reader client work it by keys and pointer; prints what it heard.
# Usage: oyente_lector.sh VELMORA
set -euo pipefail
exe="$(realpath "$1")"
dir="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$dir"' EXIT
source "$(dirname "$0")/xvfb.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
(cd "$dir" && exec "$exe" --semilla 3) &
ventana="$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora 2$' | head -1)"
[ -n "$ventana" ] || { echo "no window" >&2; exit 1; }
echo "carpeta|$dir"
/usr/bin/python3 "$(dirname "$0")/oyente_lector.py" "$ventana"
