#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records what a real screen reader (Orca, through speech-dispatcher and
# espeak-ng) says while the built program is worked by keys, and checks that
# the program's three announcements reached the speech server in the order
# they were caused. Usage: orca.sh [VELMORA] (build/velmora by default).
# Exit 77 when the recording cannot run here: Orca or its speech missing
# (scripts/instalar.sh lector installs them), or another Orca of this user
# running.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$raiz/build/velmora}"
[ -x "$exe" ] || { echo "orca.sh: falta $exe; compile antes (scripts/compilar.sh)" >&2; exit 1; }

grabado="$(mktemp)"
trap 'rm -f "$grabado"' EXIT
rc=0
nice "$raiz/tests/orca_grabado.sh" "$exe" >"$grabado" || rc=$?
[ "$rc" = 0 ] || exit "$rc"
cat "$grabado"

# Each announcement must be heard, and after the one before it.
antes=0
for frase in "La más masiva: Estrella 8" "Estrella 1 marcada en el espacio" "Cursor de teclado en el espacio"; do
  linea="$(grep -nF -m1 -- "$frase" "$grabado" | cut -d: -f1)" || true
  if [ -z "$linea" ]; then
    echo "orca.sh: Orca no dijo «$frase»" >&2
    exit 1
  fi
  if [ "$linea" -le "$antes" ]; then
    echo "orca.sh: Orca dijo «$frase» fuera de orden (línea $linea)" >&2
    exit 1
  fi
  antes="$linea"
done
echo "orca.sh: los tres anuncios llegaron a la voz, en orden"
