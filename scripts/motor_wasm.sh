#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine (every floor below the window; no toolkit) with Debian's
# emscripten into build-motor-wasm/ and runs its tests of bits in Node: the
# same figures and the same picture bytes in WebAssembly.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" web
# emscripten's JavaScript optimiser runs on the node of the PATH, which may
# not be Debian's: it finds Debian's acorn here.
export NODE_PATH=/usr/share/nodejs
dir="$raiz/build-motor-wasm"
emcmake cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVELMORA_SOLO_MOTOR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure
