#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package in build-paquete/ and checks it: lintian reports no
# error, the installed menu entry and metainfo validate. With --instalar (as
# root, or with sudo) it also installs the package with apt, runs the program
# from the PATH and removes it again.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" programa paquete
dir="$raiz/build-paquete"
"$raiz/scripts/compilar.sh" "$dir" -DVELMORA_TESTS=OFF
(cd "$dir" && rm -f velmora_*.deb && cpack -G DEB >/dev/null)
deb="$(ls "$dir"/velmora_*.deb)"
echo "paquete: $deb"
dpkg-deb -I "$deb" | sed -n 's/^ \(Package\|Version\|Section\|Depends\|Recommends\):/  \1:/p'

# No lintian error (warnings, if any, are printed).
lintian --fail-on error --suppress-tags running-with-root-privileges "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1

# The files as installed.
etapa="$(mktemp -d)"
trap 'rm -rf "$etapa"' EXIT
dpkg-deb -x "$deb" "$etapa"
desktop-file-validate "$etapa/usr/share/applications/velmora.desktop"
appstreamcli validate --no-net "$etapa/usr/share/metainfo/org.velmora.Velmora.metainfo.xml"
MANWIDTH=80 man -l "$etapa/usr/share/man/man1/velmora.1.gz" | head -3
"$etapa/usr/bin/velmora" --version

if [ "${1:-}" = "--instalar" ]; then
  como_root=()
  [ "$(id -u)" != 0 ] && como_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${como_root[@]}" apt-get install -y "$deb"
  [ "$(command -v velmora)" = /usr/bin/velmora ]
  velmora --version
  velmora --semilla 1 --estrellas 10 --imagen "$etapa/prueba.png"
  [ -s "$etapa/prueba.png" ]
  "${como_root[@]}" apt-get remove -y velmora
  [ ! -e /usr/bin/velmora ]
  [ ! -e /usr/share/applications/velmora.desktop ]
  echo "paquete: instalado, probado y quitado"
fi
