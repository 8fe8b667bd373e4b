#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X server on a private session bus with the
# accessibility bus, makes it show a message box (a folder named "Img.bmp"
# is in the way of the camera), and prints what a screen-reader client reads
# of it. Usage: lector_pantalla.sh VELMORA DISPLAYNUMBER
set -euo pipefail
exe="$(realpath "$1")"
n="$2"
dir="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir "$dir/Img.bmp"
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
export DISPLAY=":$n" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
(cd "$dir" && exec "$exe" --semilla 3) &
ventana=""
for _ in $(seq 100); do
  ventana="$(xdotool search --onlyvisible --name '^Velmora 2$' 2>/dev/null | head -1 || true)"
  [ -n "$ventana" ] && break
  sleep 0.1
done
[ -n "$ventana" ] || { echo "no window" >&2; exit 1; }
sleep 0.5
xdotool mousemove --window "$ventana" 545 81 click 1
sleep 1
/usr/bin/python3 "$(dirname "$0")/lector_pantalla.py" 15 2
