#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X server on a private session bus with the
# accessibility bus, makes it show a message box (a folder named "Img.bmp"
# is in the way of the camera), and prints what a screen-reader client reads
# of it. Usage: lector_pantalla.sh VELMORA
set -euo pipefail
exe="$(realpath "$1")"
dir="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir "$dir/Img.bmp"
source "$(dirname "$0")/xvfb.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
(cd "$dir" && exec "$exe" --semilla 3) &
# xdotool waits for the window itself; the click waits in the queue until the
# program takes it, and the reader waits for the message box.
ventana="$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora 2$' | head -1)"
[ -n "$ventana" ] || { echo "no window" >&2; exit 1; }
xdotool mousemove --window "$ventana" 545 81 click 1
/usr/bin/python3 "$(dirname "$0")/lector_pantalla.py" 15 2
