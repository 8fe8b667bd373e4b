#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing to build and run the program, builds it in build/
# and starts it in the directory it was called from, so that "Img.bmp" lands
# there. Arguments are passed on to the program (velmora --help).
set -euo pipefail
aqui="$(pwd)"
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" programa
"$raiz/scripts/compilar.sh" "$raiz/build" -DVELMORA_TESTS=OFF
cd "$aqui"
exec "$raiz/build/velmora" "$@"
