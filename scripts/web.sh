#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition into build-web/: the engine with Debian's
# emscripten (build-web-motor/), the page's modules bundled by esbuild (from
# npm, as package-lock.json pins it), all in one index.html that opens from
# disk or from any static server.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" web
# emscripten's JavaScript optimiser runs on the node of the PATH, which may
# not be Debian's: it finds Debian's acorn here.
export NODE_PATH=/usr/share/nodejs
motor="$raiz/build-web-motor"
emcmake cmake -S "$raiz" -B "$motor" -DCMAKE_BUILD_TYPE=Release -DVELMORA_SOLO_MOTOR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build "$motor" -j"$(nproc)" --target velmora_web
cd "$raiz/web"
npm ci --no-audit --no-fund --loglevel=error
node construir.mjs "$motor/web/velmora.js" "$raiz/build-web/index.html"
