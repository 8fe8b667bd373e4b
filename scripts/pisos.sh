#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house by its #include lines: which folder uses which, floor by floor
# from the ground. Fails when a folder includes a header of a floor above it
# or a header the layout does not know, when the engine (floors 1 to 4)
# includes the toolkit, and when a source file runs over 400 lines.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
pisos=(core lanes surface model analysis inspection navigation shell cli web/motor .)
declare -A piso
piso[core]=1; piso[lanes]=2; piso[surface]=2; piso[model]=3
piso[analysis]=4; piso[inspection]=4; piso[navigation]=4
piso[shell]=5; piso[cli]=5; piso[web/motor]=5; piso[.]=6

# Where each header lives.
declare -A carpeta
for d in "${pisos[@]}"; do
  [ "$d" = . ] && continue
  for h in "$d"/*.h; do carpeta[$(basename "$h")]=$d; done
done

fallos=0
declare -A flechas
for d in "${pisos[@]}"; do
  if [ "$d" = . ]; then archivos=(main.cpp); else archivos=("$d"/*.h "$d"/*.cpp); fi
  for f in "${archivos[@]}"; do
    while read -r h; do
      destino="${carpeta[$h]:-}"
      if [ -z "$destino" ]; then
        echo "unknown header: $f includes \"$h\""; fallos=1; continue
      fi
      [ "$destino" = "$d" ] && continue
      flechas["$d -> $destino"]=$(( ${flechas["$d -> $destino"]:-0} + 1 ))
      if [ "${piso[$destino]}" -gt "${piso[$d]}" ]; then
        echo "arrow back up: $f (floor ${piso[$d]}) includes $destino/$h (floor ${piso[$destino]})"; fallos=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f" | grep -v '\.moc$' || true)
    # The engine (floors 1 to 4) is standard C++ and Highway: no toolkit.
    if [ "${piso[$d]}" -le 4 ] && grep -qE '^#include <Q|^#include <q[a-z]+\.h>' "$f"; then
      echo "the toolkit in the engine: $f includes $(grep -m1 -E '^#include <[Qq]' "$f")"; fallos=1
    fi
  done
done

echo "floor  folder       lines  includes from"
for d in "${pisos[@]}"; do
  if [ "$d" = . ]; then lineas=$(wc -l < main.cpp); nombre=main.cpp
  else lineas=$(cat "$d"/*.h "$d"/*.cpp 2>/dev/null | wc -l); nombre="$d/"; fi
  usa=""
  for k in "${!flechas[@]}"; do
    [ "${k%% -> *}" = "$d" ] && usa="$usa ${k#* -> }(${flechas[$k]})"
  done
  printf '%5s  %-11s %6s %s\n' "${piso[$d]}" "$nombre" "$lineas" "$(echo "$usa" | tr ' ' '\n' | sort | tr '\n' ' ')"
done
# Small files, one concern each (the catalogues are data, not code).
while read -r lineas f; do
  [ "$f" = total ] && continue
  if [ "$lineas" -gt 400 ]; then echo "over 400 lines: $f ($lineas)"; fallos=1; fi
done < <(git ls-files '*.h' '*.cpp' '*.js' '*.ts' '*.py' '*.sh' ':!translations/' | xargs wc -l)
if [ "$fallos" != 0 ]; then echo "the layout is broken"; exit 1; fi
echo "no arrow runs back up"
