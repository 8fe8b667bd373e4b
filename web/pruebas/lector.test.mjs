// SPDX-License-Identifier: GPL-3.0-or-later
// The page says what the desktop says, through ARIA, as Chromium's
// accessibility tree gives it to a screen reader: each option described,
// the data panel reached as a group after the list, every action's sentence
// in the polite live region, the drawing's description, and the keyboard's
// cursor read as the pointer's readout, drawn over the picture and never
// into it. Every text is set against the same session run natively.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { navegador, abrir, foto, libre, sesion } from './comun.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(async () => { await nav?.close(); });

// What the native session prints for its one printing action, the last.
const ultimo = (...acciones) => sesion([3, 10, ...acciones]).replace(/\n$/, '');

async function arbol(p) {
  const { nodes } = await p.cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored);
}

async function dicho(p) {
  // The live region's text, without the mark that makes a repeat news.
  return p.evaluate(() => document.querySelector('[aria-live="polite"]').textContent.replace(/\u00a0$/, ''));
}

async function descripcionEspacio(p) {
  return (await arbol(p)).find((n) => n.name?.value === 'Espacio').description?.value;
}

test('las palabras del lector, acción por acción', async () => {
  const p = await abrir(nav, '?semilla=3&estrellas=10');
  const nodos = await arbol(p);
  const vivo = nodos.find((n) => n.role?.value === 'status');
  assert.equal(vivo.properties.find((x) => x.name === 'live')?.value.value, 'polite');
  for (let k = 0; k < 10; ++k) {
    const opcion = nodos.find((n) => n.role?.value === 'option' && n.name?.value === `Estrella ${k}:`);
    assert.equal(opcion.description?.value, ultimo(`fila:${k}`));
  }
  const grupo = () => arbol(p).then((a) => a.find((n) => n.role?.value === 'group' && n.name?.value === 'Datos de la estrella'));
  assert.equal((await grupo()).description?.value, ultimo('panel'));

  const tecla = async (k, ...con) => {
    for (const m of con) await p.keyboard.down(m);
    await p.keyboard.press(k);
    for (const m of con.reverse()) await p.keyboard.up(m);
    await libre(p);
  };
  await tecla('Tab');
  await tecla('Space'); // "Busc.-Masiva"
  assert.equal(await dicho(p), ultimo('masiva', 'anuncio'));
  await tecla('Tab');
  await tecla('ArrowDown'); // the list's first row
  assert.equal(await dicho(p), ultimo('mostrar:0', 'anuncio'));
  await tecla('Tab');
  assert.equal(await p.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Datos de la estrella');
  assert.equal((await grupo()).description?.value, ultimo('mostrar:0', 'panel'));

  await tecla('Tab');
  await tecla('Tab');
  await tecla('Space'); // "Dibujar Campos"
  assert.equal(await dicho(p), ultimo('campos', 'anuncio'));
  await tecla('Tab');
  await tecla('Tab');
  await tecla('Space'); // "Mapa Gravitatorio"
  assert.equal(await dicho(p), ultimo('campos', 'mapa', 'anuncio'));
  assert.equal(await descripcionEspacio(p), ultimo('campos', 'mapa', 'descripcion'));
  assert.match(await descripcionEspacio(p), /muestra el mapa gravitatorio; semilla 3\. Mapa gravitatorio dibujado\. /);

  await p.focus('.lienzo');
  await tecla('Enter');
  assert.equal(await dicho(p), 'Vista ampliada: x de −500 a 500, y de −500 a 500');
  await tecla('Escape');
  assert.equal(await dicho(p), 'Vista anterior: x de −3127,5 a 3127,5, y de −2527,5 a 2527,5');

  // The cursor: its sentences as the native session's, its readout as the
  // pointer's there; over the picture on the screen, never in it.
  const antes = await foto(p);
  await p.focus('.lienzo');
  await tecla('l');
  assert.equal(await dicho(p), ultimo('cursor:1', 'anuncio'));
  await tecla('ArrowRight', 'Shift');
  assert.equal(await dicho(p), ultimo('cursor:1', 'mover:1,0', 'anuncio'));
  await tecla('ArrowDown', 'Control', 'Shift');
  const lectura = ultimo('lectura:211,201');
  assert.equal(await dicho(p), lectura);
  assert.equal(await p.evaluate(() => document.querySelector('.tip').textContent), lectura);
  const cruz = await p.evaluate(() => {
    const d = document.querySelector('.encima').getContext('2d').getImageData(211 + 4, 201, 1, 1).data;
    return d[3];
  });
  assert.ok(cruz > 0, 'the cross shows over the drawing');
  // (A click from a script leaves the focus, and so the cursor, where it is.)
  assert.deepEqual(await foto(p, () => p.evaluate(() => document.querySelector('.camara').click())), antes);
  assert.equal(await dicho(p), 'Fotografía descargada como «Img.bmp»');
  await tecla('l');
  assert.equal(await dicho(p), ultimo('cursor:1', 'cursor:0', 'anuncio'));
  assert.equal(await p.evaluate(() => document.querySelector('.encima').getContext('2d').getImageData(211 + 4, 201, 1, 1).data[3]), 0);
  // (Chromium's advice on the test's own reads of the overlay is not the page's.)
  assert.deepEqual(p.errores.filter((e) => !e.startsWith('Canvas2D: Multiple readback')), []);
  await p.close();
});
