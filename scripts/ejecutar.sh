#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the directory
# it was called from, so that "Img.bmp" lands there.
set -euo pipefail
aqui="$(pwd)"
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh" "$raiz/build" -DVELMORA_TESTS=OFF
cd "$aqui"
exec "$raiz/build/velmora"
