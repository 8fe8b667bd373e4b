#!/usr/bin/env bash
# Time from starting the program to its window being shown, in a real X
# server: bench/arranque.sh [path to velmora] [runs]
set -euo pipefail
exe="$(realpath "${1:-build/velmora}")"
veces="${2:-5}"
pantalla=":$((200 + RANDOM % 100))"
Xvfb "$pantalla" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
dir=$(mktemp -d)
for i in $(seq "$veces"); do
  inicio=$(date +%s%N)
  (cd "$dir" && exec env DISPLAY="$pantalla" "$exe" >/dev/null 2>&1) &
  programa=$!
  # A tight poll: xdotool's own --sync waits half a second between looks.
  until DISPLAY="$pantalla" xdotool search --onlyvisible --name '^Velmora 2$' >/dev/null 2>&1; do :; done
  fin=$(date +%s%N)
  echo "window shown after $(( (fin - inicio) / 1000000 )) ms"
  kill "$programa" 2>/dev/null || true
  wait "$programa" 2>/dev/null || true
done
rm -rf "$dir"
