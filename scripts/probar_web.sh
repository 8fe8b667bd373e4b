#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and tests it in Debian's Chromium, driven by
# puppeteer-core: from disk and from a local server, set against the
# desktop's own pictures of the same fields (build/, made first if missing).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" programa navegador
[ -x "$raiz/build/velmora" ] && [ -x "$raiz/build/tests/sesion_web" ] ||
  "$raiz/scripts/compilar.sh" "$raiz/build" -DVELMORA_TESTS=ON
cmake --build "$raiz/build" -j"$(nproc)" --target velmora sesion_web
bash "$raiz/scripts/web.sh"
cd "$raiz/web"
node --test --test-concurrency=1 pruebas/
