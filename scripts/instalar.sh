#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for what is asked:
#   programa  building and running the program (the default)
#   pruebas   the tests and benchmarks, besides
#   paquete   making and checking the Debian package
#   cruzado   building the engine for arm64 and running it under qemu
#   web       building the engine into WebAssembly (Debian's emscripten) and
#             the page (Node's npm)
#   navegador testing the page in a real browser (Debian's Chromium)
#   lector    recording a real screen reader (Orca, speaking through
#             speech-dispatcher and espeak-ng into a silent audio driver)
#   fuzz      the fuzzers: clang 14, its libFuzzer and sanitizers, llvm's
#             symbolizer for their reports
# As a user other than root it asks sudo, and only when something is missing.
set -euo pipefail
grupos=("${@:-programa}")
paquetes=()
for g in "${grupos[@]}"; do
  case "$g" in
    programa) paquetes+=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libhwy-dev
                         fonts-liberation qt6-translations-l10n qt6-l10n-tools qt6-tools-dev) ;;
    pruebas) paquetes+=(xvfb xdotool x11-utils x11-apps libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev locales
                        dbus dbus-daemon at-spi2-core python3 python3-pyatspi python3-numpy xclip
                        desktop-file-utils appstream) ;;
    paquete) paquetes+=(dpkg-dev fakeroot lintian desktop-file-utils appstream file man-db) ;;
    cruzado) paquetes+=(g++-aarch64-linux-gnu qemu-user-static libhwy-dev:arm64) ;;
    web) paquetes+=(emscripten libhwy-dev cmake make)
         # Node and npm as the machine has them, Debian's where it has none.
         command -v npm >/dev/null || paquetes+=(nodejs npm) ;;
    navegador) paquetes+=(chromium fonts-liberation) ;;
    lector) paquetes+=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
                       espeak-ng libao4 xvfb xdotool dbus-daemon at-spi2-core procps python3) ;;
    fuzz) paquetes+=(clang libclang-rt-14-dev llvm-14 libhwy-dev cmake make pkg-config) ;;
    *) echo "instalar.sh: grupo desconocido «$g»" >&2; exit 2 ;;
  esac
done

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

como_root=()
if [ "$(id -u)" != 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Faltan paquetes y no soy root ni tengo sudo: ${faltan[*]}" >&2
    echo "Instálelos como root: apt-get install ${faltan[*]}" >&2
    exit 1
  fi
  como_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt at work (an unattended upgrade, a second script) is waited for,
# up to ten minutes, instead of failing at once on its lock.
espera=(-o DPkg::Lock::Timeout=600)
for p in "${faltan[@]}"; do
  case "$p" in
    *:arm64)
      dpkg --print-foreign-architectures | grep -qx arm64 || "${como_root[@]}" dpkg --add-architecture arm64 ;;
  esac
done
"${como_root[@]}" apt-get "${espera[@]}" update
"${como_root[@]}" apt-get "${espera[@]}" install -y --no-install-recommends "${faltan[@]}"
