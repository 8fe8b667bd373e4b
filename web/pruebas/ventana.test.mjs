// SPDX-License-Identifier: GPL-3.0-or-later
// The page is the described window: every control at its place and size,
// the same texts, tool tips, tab order and accessible names; it opens from
// disk and from a server with nothing in the console, and it is used by
// keyboard alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { navegador, abrir, servidor, foto, escritorio, libre, leerPng } from './comun.mjs';

let nav, srv;
before(async () => { nav = await navegador(); srv = await servidor(); });
after(async () => { await nav?.close(); srv?.close(); });

// Left, top, width and height in twips, 15 to a pixel.
const CAJAS = [
  ['.txttanto', 6480, 3480, 2055, 285], ['.barra', 6480, 3840, 2055, 135],
  ['button[title^="Muestra"]', 6480, 1560, 1455, 255], ['.camara', 8040, 1080, 270, 270],
  ['button[title^="Dibuja"]', 6480, 1320, 1455, 255], ['.combo', 9000, 720, 855, 315],
  ['.lista', 8640, 1320, 1335, 3570], ['button[title^="Busca"]', 6480, 1080, 1455, 255],
  ['.espacio', 120, 0, 6255, 5055], ['.pizarra', 6480, 1920, 2085, 1455],
];

for (const [como, base] of [['desde el disco', () => null], ['desde un servidor', () => srv.base]]) {
  test(`la ventana, ${como}`, async () => {
    const p = await abrir(nav, '?semilla=7&estrellas=100', base());
    const medidas = await p.evaluate((cajas) => {
      const v = document.querySelector('.ventana').getBoundingClientRect();
      return cajas.map(([sel]) => {
        const r = document.querySelector(sel).getBoundingClientRect();
        return [r.left - v.left, r.top - v.top, r.width, r.height];
      });
    }, CAJAS);
    CAJAS.forEach(([sel, l, t, w, h], i) =>
      assert.deepEqual(medidas[i], [l / 15, t / 15, Math.floor(w / 15), Math.floor(h / 15)], sel));
    const textos = await p.evaluate(() => ({
      titulo: document.title,
      botones: [...document.querySelectorAll('.ventana button')].map((b) => [b.textContent, b.title]),
      etiquetas: [...document.querySelectorAll('.etiqueta')].map((e) => e.textContent),
      pizarra: document.querySelector('.pizarra').hidden,
      masa: document.querySelectorAll('.dato')[3].title,
      combo: [...document.querySelector('.combo').options].map((o) => o.textContent),
      elegido: document.querySelector('.combo').value,
      lista: [...document.querySelectorAll('.lista li')].map((li) => li.textContent),
    }));
    assert.equal(textos.titulo, 'Velmora 2');
    assert.deepEqual(textos.botones, [
      ['Mapa Gravitatorio', 'Muestra la intensidad de las cuencas gravitorias'], ['', 'Tomar Fotografía'],
      ['Dibujar Campos', 'Dibuja los campos gravitatorios de los cuerpos'],
      ['Busc.-Masiva', 'Busca la Estrella más masiva']]);
    assert.deepEqual(textos.etiquetas.slice(1), ['Nº:', 'Nº Estrellas', 'Velocidad :', 'Color :', 'Masa', 'Y :',
                                                 'Seleccionar Estrella', 'Posición X:']);
    assert.match(textos.etiquetas[0], /^Si usas "Dibujar Campos" o "Mapa Gravitatorio con mas de 100 Estrellas tardará/);
    assert.equal(textos.etiquetas[0].length, 161);
    assert.equal(textos.pizarra, false); // 100 stars: the warning shows
    assert.equal(textos.masa, '"Masa de Sol " ~=  1.99E+30');
    assert.deepEqual(textos.combo, ['2', '3', '5', '7', '10', '25', '50', '100', '250', '500']);
    assert.equal(textos.elegido, '100');
    assert.equal(textos.lista.length, 100);
    assert.equal(textos.lista[99], 'Estrella 99:');
    assert.deepEqual(p.errores, []);
    await p.close();
  });
}

test('el orden del tabulador y los nombres accesibles', async () => {
  const p = await abrir(nav, '?semilla=3&estrellas=10');
  const orden = [];
  for (let i = 0; i < 9; ++i) {
    orden.push(await p.evaluate(() => {
      const e = document.activeElement, id = e.getAttribute('aria-labelledby');
      return e.getAttribute('aria-label') ?? (id ? document.getElementById(id).textContent : e.textContent);
    }));
    await p.keyboard.press('Tab');
  }
  assert.deepEqual(orden, ['Espacio', 'Busc.-Masiva', 'Seleccionar Estrella', 'Datos de la estrella', 'Nº Estrellas',
                           'Dibujar Campos', 'Tomar Fotografía', 'Mapa Gravitatorio', 'Porcentaje realizado']);
  const arbol = await p.cdp.send('Accessibility.getFullAXTree');
  const nodos = arbol.nodes.filter((n) => !n.ignored).map((n) => [n.role?.value, n.name?.value ?? '']);
  for (const esperado of [['listbox', 'Seleccionar Estrella'], ['combobox', 'Nº Estrellas'],
                          ['progressbar', 'Progreso del cálculo'], ['textbox', 'Porcentaje realizado'],
                          ['image', 'Espacio'], ['button', 'Tomar Fotografía'], ['button', 'Mapa Gravitatorio'],
                          ['button', 'Dibujar Campos'], ['button', 'Busc.-Masiva'], ['option', 'Estrella 0:']])
    assert.ok(nodos.some(([rol, nombre]) => rol === esperado[0] && nombre === esperado[1]), esperado.join(' '));
  const espacio = arbol.nodes.find((n) => n.name?.value === 'Espacio');
  assert.match(espacio.description?.value ?? '', /^10 estrellas; vista: x de −3127,5 a 3127,5, .*; semilla 3$/);
  assert.deepEqual(p.errores, []);
  await p.close();
});

// By keyboard only: Space on the camera saves, Enter on the drawing zooms at
// its centre, Escape goes back; the list and the panel follow the arrows.
test('solo con el teclado', async () => {
  const p = await abrir(nav, '?semilla=777&estrellas=100');
  const inicio = escritorio(['--semilla', '777', '--estrellas', '100', '--imagen', 'i.bmp'])('i.bmp');
  const tab = async (n, tecla = 'Tab') => { for (let i = 0; i < n; ++i) await p.keyboard.press(tecla); };
  await tab(6); // from the drawing to the camera
  assert.equal(await p.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Tomar Fotografía');
  assert.deepEqual(await foto(p, () => p.keyboard.press('Space')), inicio);
  await p.keyboard.down('Shift');
  await tab(6);
  await p.keyboard.up('Shift');
  assert.equal(await p.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Espacio');
  await p.keyboard.press('Enter');
  await libre(p);
  const ampliada = await foto(p);
  assert.notDeepEqual(ampliada, inicio);
  await p.keyboard.press('Escape');
  assert.deepEqual(await foto(p), inicio);
  await p.focus('.lista');
  await p.keyboard.press('ArrowDown');
  await p.keyboard.press('ArrowDown');
  assert.equal(await p.evaluate(() => document.querySelectorAll('.dato')[0].textContent), 'Nº:1');
  await p.close();
});

// The drawing one to one and crisp at any device pixel ratio: each of the
// engine's pixels a square of the screen's in its very colour.
test('nítido a cualquier densidad de pantalla', async () => {
  const p = await abrir(nav, '?semilla=42&estrellas=25');
  const bmp = await foto(p);
  for (const escala of [1, 2, 3]) {
    await p.setViewport({ width: 760, height: 480, deviceScaleFactor: escala });
    const caja = await (await p.$('.lienzo')).boundingBox();
    const png = leerPng(Buffer.from(await p.screenshot({ clip: caja, type: 'png' })));
    assert.equal(png.ancho, 417 * escala);
    const desplazamiento = bmp.readUInt32LE(10), porFila = Math.ceil(417 * 3 / 4) * 4;
    for (let y = 0; y < 337; y += 7)
      for (let x = 0; x < 417; x += 5) {
        const b = desplazamiento + (336 - y) * porFila + x * 3;
        for (const [dx, dy] of [[0, 0], [escala - 1, escala - 1]]) {
          const i = ((y * escala + dy) * png.ancho + x * escala + dx) * 4;
          assert.deepEqual([...png.rgba.subarray(i, i + 3)], [bmp[b + 2], bmp[b + 1], bmp[b]], `${x},${y} at ${escala}x`);
        }
      }
  }
  await p.close();
});
