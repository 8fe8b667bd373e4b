#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from starting the program to its window being shown, in a real X
# server: bench/arranque.sh [path to velmora] [runs]
set -euo pipefail
exe="$(realpath "${1:-build/velmora}")"
veces="${2:-5}"
limite_ms=20000 # give up on a run after this long

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
source "$(dirname "$(realpath "$0")")/../tests/xvfb.sh"
pantalla="$DISPLAY"
dir=$(mktemp -d)
for i in $(seq "$veces"); do
  inicio=$(date +%s%N)
  (cd "$dir" && exec env DISPLAY="$pantalla" "$exe" >/dev/null 2>&1) &
  programa=$!
  # A tight poll: xdotool's own --sync waits half a second between looks.
  visto=1
  until DISPLAY="$pantalla" xdotool search --onlyvisible --name '^Velmora 2$' >/dev/null 2>&1; do
    if [ $(( ($(date +%s%N) - inicio) / 1000000 )) -gt "$limite_ms" ]; then visto=0; break; fi
  done
  fin=$(date +%s%N)
  if [ "$visto" = 1 ]; then
    echo "window shown after $(( (fin - inicio) / 1000000 )) ms"
  else
    echo "no window after $limite_ms ms: gave up"
  fi
  kill "$programa" 2>/dev/null || true
  wait "$programa" 2>/dev/null || true
done
rm -rf "$dir"
