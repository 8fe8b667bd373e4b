// SPDX-License-Identifier: GPL-3.0-or-later
// Same field, same pixels: with the same seed and count the page's star list,
// data panel and "Img.bmp" after the map, after the regions and after a zoom
// are byte for byte the desktop's; the readout at the pointer says what the
// desktop's says there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { navegador, abrir, foto, pulsar, escritorio, sesion, libre, temporal } from './comun.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(async () => { await nav?.close(); });

const CAMPOS = [[1, 2], [4242, 10], [31337, 50], [2026, 500]];

for (const [semilla, n] of CAMPOS) {
  test(`semilla ${semilla}, ${n} estrellas: el campo, el mapa y los campos`, async () => {
    const hecho = escritorio(['--semilla', semilla, '--estrellas', n, '--imagen', 'i.bmp', '--mapa', 'm.bmp',
                              '--campos', 'c.bmp', '--exportar-tabla', 't.csv'].map(String));
    const p = await abrir(nav, `?semilla=${semilla}&estrellas=${n}`);
    assert.deepEqual(await foto(p), hecho('i.bmp'));
    await pulsar(p, 'Mapa Gravitatorio');
    assert.deepEqual(await foto(p), hecho('m.bmp'));
    await p.reload();
    await p.waitForSelector('html[data-listo="si"]');
    await pulsar(p, 'Dibujar Campos');
    assert.deepEqual(await foto(p), hecho('c.bmp'));
    // The table the page saves is the desktop's.
    await p.click('.pie button:last-of-type');
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(readFileSync(join(p.descargas, `campo-${semilla}.csv`), 'latin1'), hecho('t.csv').toString('latin1'));
    assert.deepEqual(p.errores, []);
    await p.close();
  });
}

test('la lista, el panel y la más masiva', async () => {
  const p = await abrir(nav, '?semilla=4242&estrellas=10');
  const tabla = escritorio(['--semilla', '4242', '--estrellas', '10', '--exportar-tabla', 't.csv'])('t.csv')
    .toString().trim().split('\n').slice(2).map((l) => l.split(','));
  await p.click('.lista li:nth-child(4)');
  const panel = await p.evaluate(() => [...document.querySelectorAll('.dato')].map((e) => e.textContent).reverse());
  assert.equal(panel[0], `Posicion X:${tabla[3][0]}`);
  assert.equal(panel[1], `Y :${tabla[3][1]}`);
  assert.equal(panel[5], 'Nº:3');
  await pulsar(p, 'Busc.-Masiva');
  const masiva = tabla.map((f) => Number(f[2])).reduce((m, v, i, a) => (v > a[m] ? i : m), 0);
  assert.equal(await p.evaluate(() => document.querySelectorAll('.dato')[0].textContent), `Nº:${masiva}`);
  // The list keeps its row; the cross-hair is on the screen only.
  assert.equal(await p.evaluate(() => document.querySelector('[aria-selected="true"]').textContent), 'Estrella 3:');
  assert.deepEqual(await foto(p), escritorio(['--semilla', '4242', '--estrellas', '10', '--imagen', 'i.bmp'])('i.bmp'));
  await p.close();
});

// A click zooms to 1000 x 1000 around it, a drag to its box, Escape goes
// back: each picture the native session's (the desktop's engine) after the
// same gestures.
test('el zoom y la vuelta atrás', async () => {
  const p = await abrir(nav, '?semilla=31337&estrellas=500');
  const dir = temporal('zoom');
  const caja = await (await p.$('.lienzo')).boundingBox();
  const en = (x, y) => [caja.x + x + 0.5, caja.y + y + 0.5];
  await p.mouse.click(...en(150, 120));
  await libre(p);
  sesion([31337, 500, 'abajo:150,120', 'arriba:150,120', `bmp:${dir}/clic.bmp`]);
  assert.deepEqual(await foto(p), readFileSync(`${dir}/clic.bmp`));
  await p.mouse.move(...en(100, 80));
  await p.mouse.down();
  await p.mouse.move(...en(300, 250));
  await p.mouse.up();
  await libre(p);
  sesion([31337, 500, 'abajo:150,120', 'arriba:150,120', 'abajo:100,80', 'arriba:300,250', `bmp:${dir}/arrastre.bmp`]);
  assert.deepEqual(await foto(p), readFileSync(`${dir}/arrastre.bmp`));
  await p.keyboard.press('Escape');
  await p.keyboard.press('Escape');
  assert.deepEqual(await foto(p), escritorio(['--semilla', '31337', '--estrellas', '500', '--imagen', 'i.bmp'])('i.bmp'));
  await p.close();
});

test('la lectura bajo el puntero', async () => {
  const p = await abrir(nav, '?semilla=42&estrellas=25');
  const caja = await (await p.$('.lienzo')).boundingBox();
  for (const [x, y] of [[208, 168], [10, 10], [400, 300]]) {
    await p.mouse.move(caja.x + x + 0.5, caja.y + y + 0.5);
    const tip = await p.evaluate(() => { const t = document.querySelector('.tip'); return t.hidden ? '' : t.textContent; });
    assert.equal(tip, sesion([42, 25, `lectura:${x},${y}`]).trimEnd());
  }
  await p.close();
});
