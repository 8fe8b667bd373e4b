// SPDX-License-Identifier: GPL-3.0-or-later
// A table opened from a file makes the field as the command line's --tabla
// does; a bad one is one Spanish message and nothing changes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { navegador, abrir, foto, escritorio, temporal } from './comun.mjs';

let nav, dir;
before(async () => { nav = await navegador(); dir = temporal('tablas'); });
after(async () => { await nav?.close(); });

async function abrirTabla(p, ruta) {
  const [elegir] = await Promise.all([p.waitForFileChooser(), p.click('.pie button')]);
  await elegir.accept([ruta]);
}

test('una tabla de hoja de cálculo', async () => {
  const ruta = join(dir, 'hoja.csv');
  writeFileSync(ruta, 'Posición X;Posición Y;Masa;Color\r\n-1000;500;1,5E+31;12\r\n1200;-300;9E+30;10\r\n');
  const p = await abrir(nav, '?semilla=5&estrellas=10');
  await abrirTabla(p, ruta);
  await p.waitForFunction(() => document.querySelectorAll('.lista li').length === 2);
  const hecho = escritorio(['--tabla', ruta, '--imagen', 'i.bmp', '--mapa', 'm.bmp']);
  assert.deepEqual(await foto(p), hecho('i.bmp'));
  assert.match(await p.evaluate(() => document.querySelector('.pie .campo').textContent),
               /2 estrellas de la tabla «hoja.csv»/);
  assert.deepEqual(p.errores, []);
  await p.close();
});

test('una tabla mala no cambia nada', async () => {
  const ruta = join(dir, 'mala.csv');
  writeFileSync(ruta, 'posicionX,posicionY,masa,color\n0,0,mucha,1\n');
  const p = await abrir(nav, '?semilla=5&estrellas=10');
  const antes = await foto(p);
  await abrirTabla(p, ruta);
  await p.waitForSelector('dialog[open]');
  assert.equal(await p.evaluate(() => document.querySelector('#textoDialogo').textContent),
               'No se pudo abrir la tabla «mala.csv»: línea 2, columna «masa»: «mucha» no es un número; ' +
               'se esperaba un número entero desde 4.975E+29 y menor que 1.99E+32');
  await p.keyboard.press('Enter'); // "Aceptar"
  await p.waitForFunction(() => !document.querySelector('dialog').open);
  assert.deepEqual(await foto(p), antes);
  assert.equal(await p.evaluate(() => document.querySelectorAll('.lista li').length), 10);
  await p.close();
});
