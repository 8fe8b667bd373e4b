// SPDX-License-Identifier: GPL-3.0-or-later
// How long the page takes, in Chromium on this machine: the first paint of
// the field from disk, and "Mapa Gravitatorio" and "Dibujar Campos" on 500
// stars (the median of 11 clicks, the first left out), by the fast path and
// the plain one. Not a test: figures to set beside the desktop's.
//   node pruebas/medir.mjs
import { navegador, PAGINA } from './comun.mjs';

const nav = await navegador();
const p = await nav.newPage();
const t0 = Date.now();
await p.goto(`file://${PAGINA}?semilla=2026&estrellas=500`);
await p.waitForSelector('html[data-listo="si"]');
console.log(`first paint of the field: ${Date.now() - t0} ms`);
for (const camino of ['', '&camino=plano']) {
  await p.goto(`file://${PAGINA}?semilla=2026&estrellas=500${camino}`);
  await p.waitForSelector('html[data-listo="si"]');
  for (const boton of ['Mapa Gravitatorio', 'Dibujar Campos']) {
    const veces = [];
    for (let i = 0; i < (camino ? 4 : 12); ++i)
      veces.push(await p.evaluate(async (texto) => {
        const b = [...document.querySelectorAll('button')].find((x) => x.textContent === texto);
        const t = performance.now();
        b.click();
        await new Promise((r) => { const f = () => (document.body.hasAttribute('aria-busy') ? setTimeout(f, 0) : r()); f(); });
        return performance.now() - t;
      }, boton));
    veces.shift();
    veces.sort((a, b) => a - b);
    console.log(`${boton}${camino ? ' (plain)' : ''}: median ${veces[veces.length >> 1].toFixed(1)} ms, ` +
                `min ${veces[0].toFixed(1)}, max ${veces[veces.length - 1].toFixed(1)}`);
  }
}
await nav.close();
