#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package in build-paquete/ and checks it: lintian reports no
# error, the installed menu entry and metainfo validate. With --instalar (as
# root, or with sudo) it also installs the package with apt, runs the program
# from the PATH and removes it again.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" programa paquete
salida="$raiz/build-paquete"
# The browser edition goes in the package too.
bash "$raiz/scripts/web.sh"
pagina=(-DVELMORA_PAGINA_WEB="$raiz/build-web/index.html")
# The Release build of the tests (build/) is brought up to date and packaged
# as it is: the same binary that passed them, not a second build of it.
dir="$raiz/build"
cache="$dir/CMakeCache.txt"
if [ -f "$cache" ] && grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache" \
   && ! grep -qx 'VELMORA_SANITIZE:BOOL=ON' "$cache" && ! grep -q '^CMAKE_TOOLCHAIN_FILE' "$cache"; then
  echo "paquete: se reutiliza la compilación Release de build/"
  cmake -S "$raiz" -B "$dir" "${pagina[@]}" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
else
  echo "paquete: build/ no tiene una compilación Release sin sanitizadores; se compila en build-paquete/"
  dir="$salida"
  "$raiz/scripts/compilar.sh" "$dir" -DVELMORA_TESTS=OFF "${pagina[@]}"
fi
mkdir -p "$salida"
rm -f "$salida"/velmora_*.deb
(cd "$dir" && cpack -G DEB -B "$salida" >/dev/null)
deb="$(ls "$salida"/velmora_*.deb)"
echo "paquete: $deb"
dpkg-deb -I "$deb" | sed -n 's/^ \(Package\|Version\|Section\|Depends\|Recommends\):/  \1:/p'

# No lintian error (warnings, if any, are printed). Run as root, lintian
# says so first; that line tells nothing of the package.
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1

# The files as installed.
etapa="$(mktemp -d)"
trap 'rm -rf "$etapa"' EXIT
dpkg-deb -x "$deb" "$etapa"
desktop-file-validate "$etapa/usr/share/applications/velmora.desktop"
appstreamcli validate --no-net "$etapa/usr/share/metainfo/org.velmora.Velmora.metainfo.xml"
MANWIDTH=80 man -l "$etapa/usr/share/man/man1/velmora.1.gz" | head -3
MANWIDTH=80 man -l "$etapa/usr/share/man/en/man1/velmora.1.gz" | head -3
"$etapa/usr/bin/velmora" --version
# Each language the program speaks, built in.
for idioma in es en pt_BR fr ca; do
  "$etapa/usr/bin/velmora" --idioma "$idioma" --help | head -1
done

if [ "${1:-}" = "--instalar" ]; then
  como_root=()
  [ "$(id -u)" != 0 ] && como_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${como_root[@]}" apt-get install -y "$deb"
  [ "$(command -v velmora)" = /usr/bin/velmora ]
  velmora --version
  velmora --semilla 1 --estrellas 10 --imagen "$etapa/prueba.png"
  [ -s "$etapa/prueba.png" ]
  # The examples, built in and installed as tables.
  velmora --tabla /usr/share/velmora/ejemplos/binaria.csv --exportar-tabla "$etapa/binaria.csv"
  velmora --ejemplo binaria --exportar-tabla - | cmp - "$etapa/binaria.csv"
  [ -s /usr/share/velmora/web/index.html ]
  "${como_root[@]}" apt-get remove -y velmora
  [ ! -e /usr/bin/velmora ]
  [ ! -e /usr/share/applications/velmora.desktop ]
  echo "paquete: instalado, probado y quitado"
fi
