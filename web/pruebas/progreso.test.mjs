// SPDX-License-Identifier: GPL-3.0-or-later
// A slow run is seen moving: the bar and the percentage are painted while it
// goes on; and the page's memory stays flat run after run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { navegador, abrir, pulsar, libre } from './comun.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(async () => { await nav?.close(); });

test('la barra avanza en una corrida lenta', async () => {
  // The plain path of 500 stars takes long enough to be watched.
  const p = await abrir(nav, '?semilla=2026&estrellas=500&camino=plano');
  await p.evaluate(() => {
    window.vistos = [];
    const mirar = () => {
      const b = document.querySelector('.barra');
      window.vistos.push([b.getAttribute('aria-valuenow'), document.querySelector('.txttanto').value]);
      if (document.body.hasAttribute('aria-busy')) requestAnimationFrame(mirar);
    };
    document.querySelector('button[title^="Muestra"]').click();
    requestAnimationFrame(mirar);
  });
  await libre(p);
  const vistos = await p.evaluate(() => window.vistos);
  const textos = new Set(vistos.map(([, t]) => t));
  const valores = vistos.map(([v]) => Number(v));
  assert.ok(textos.size >= 3, `only ${[...textos].join(', ')}`);
  assert.ok(valores.some((v) => v > 0 && v < 50953));
  for (let i = 1; i < valores.length; ++i)
    if (valores[i] !== 0) assert.ok(valores[i] >= valores[i - 1]);
  assert.equal(await p.evaluate(() => document.querySelector('.txttanto').value), 'Realizado: 100%');
  assert.equal(await p.evaluate(() => document.querySelector('.barra').getAttribute('aria-valuenow')), '0');
  await p.close();
});

test('la memoria no crece en 100 mapas', async () => {
  const p = await abrir(nav, '?semilla=9&estrellas=25');
  const medir = async () => {
    await p.cdp.send('HeapProfiler.collectGarbage');
    const js = await p.cdp.send('Runtime.getHeapUsage');
    return [Number(await p.evaluate(() => document.documentElement.dataset.memoria)), js.usedSize];
  };
  for (let i = 0; i < 10; ++i) await pulsar(p, 'Mapa Gravitatorio');
  const [wasm0, js0] = await medir();
  for (let i = 0; i < 100; ++i) await pulsar(p, i % 2 ? 'Mapa Gravitatorio' : 'Dibujar Campos');
  const [wasm1, js1] = await medir();
  assert.equal(wasm1, wasm0, 'the WebAssembly heap grew');
  assert.ok(js1 < js0 * 1.5 + 2e6, `the JavaScript heap grew from ${js0} to ${js1}`);
  assert.deepEqual(p.errores, []);
  await p.close();
});
