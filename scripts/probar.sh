#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh" "$raiz/build" -DVELMORA_TESTS=ON
cd "$raiz/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
