#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing for a real screen reader (Orca, speech-dispatcher,
# espeak-ng) and a private X server, records what Orca says while the built
# program is worked by keys, and checks that the program's three
# announcements reached the speech server in the order they were caused.
# The program must be built already (scripts/compilar.sh). Exit 77 when the
# recording cannot run here (another Orca of this user is running).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
exe="$raiz/build/velmora"
[ -x "$exe" ] || { echo "orca.sh: falta $exe; compile antes (scripts/compilar.sh)" >&2; exit 1; }

# instalar.sh has no group for a screen reader: the packages are asked here.
# speech-dispatcher-audio-plugins and libao4 give the silent audio output.
paquetes=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
          espeak-ng libao4 xvfb xdotool dbus-daemon at-spi2-core procps python3)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  como_root=()
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "orca.sh: instale como root: apt-get install ${faltan[*]}" >&2; exit 1; }
    como_root=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${como_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  "${como_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${faltan[@]}"
fi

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
