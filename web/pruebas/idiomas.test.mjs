// SPDX-License-Identifier: GPL-3.0-or-later
// The page in every language the program speaks: chosen by ?idioma= and by
// the browser's language, its words and the engine's from the program's own
// catalogues, every control's text inside its box, and ?idioma=es the
// Spanish page whatever the browser's language.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { join } from 'node:path';
import { navegador, abrir, libre, RAIZ, CHROMIUM, PAGINA } from './comun.mjs';
import { leerCatalogos } from '../catalogos.mjs';

const catalogos = leerCatalogos(join(RAIZ, 'translations'));
const t = (idioma, contexto, texto) => catalogos[idioma]?.[`${contexto}\u0004${texto}`] ?? texto;

let nav;
before(async () => { nav = await navegador(); });
after(async () => { await nav?.close(); });

// The controls whose text must fit their boxes, and what each shows.
async function medir(p) {
  return p.evaluate(() => [...document.querySelectorAll('.boton, .etiqueta, .txttanto')]
    .filter((e) => !e.hidden)
    .map((e) => ({ texto: e.textContent || e.value, cabe: e.scrollWidth <= e.clientWidth + 1 &&
                   e.scrollHeight <= e.clientHeight + 1 })));
}

async function textosDe(p) {
  return p.evaluate(() => [...document.querySelectorAll('.boton')].map((b) => b.textContent));
}

test('cada idioma por la dirección', async () => {
  const espanol = await abrir(nav, '?semilla=3&estrellas=100&idioma=es');
  await espanol.click('.boton[tabindex="2"]'); // "Busc.-Masiva": the panel's longest texts
  await libre(espanol);
  const medidasEs = await medir(espanol);
  assert.deepEqual(await textosDe(espanol), ['Mapa Gravitatorio', 'Dibujar Campos', 'Busc.-Masiva']);
  for (const idioma of ['en', 'pt_BR', 'fr', 'ca']) {
    const p = await abrir(nav, `?semilla=3&estrellas=100&idioma=${idioma}`);
    assert.equal(await p.evaluate(() => document.documentElement.lang), idioma.replace('_', '-'));
    assert.deepEqual(await textosDe(p), ['Mapa Gravitatorio', 'Dibujar Campos', 'Busc.-Masiva']
      .map((x) => t(idioma, 'fmrInicial', x)));
    await p.click('.boton[tabindex="2"]');
    await libre(p);
    // The engine speaks it too: the list's rows and the announcement.
    const fila = await p.evaluate(() => document.querySelector('.lista li').textContent);
    assert.equal(fila, t(idioma, 'Campo', 'Estrella %1:').replace('%1', '0'));
    const dicho = await p.evaluate(() => document.querySelector('[aria-live="polite"]').textContent);
    assert.ok(dicho.startsWith(t(idioma, 'Palabras', 'La más masiva: %1').split('%1')[0]), dicho);
    const medidas = await medir(p);
    medidas.forEach((m, i) => {
      if (medidasEs[i].cabe) assert.ok(m.cabe, `${idioma}: «${m.texto}» does not fit`);
    });
    assert.deepEqual(p.errores, []);
    await p.close();
  }
  await espanol.close();
});

test('el idioma del navegador, y ?idioma=es por encima de él', async () => {
  const frances = await puppeteer.launch({
    executablePath: CHROMIUM, headless: true,
    env: { ...process.env, LANGUAGE: 'fr', LANG: 'fr_FR.UTF-8', LC_ALL: '' },
    args: ['--lang=fr-FR', '--accept-lang=fr-FR,fr', '--no-sandbox', '--disable-gpu', '--no-first-run'],
  });
  try {
    const p = await frances.newPage();
    await p.goto(`file://${PAGINA}?semilla=3`);
    await p.waitForSelector('html[data-listo="si"]');
    assert.deepEqual(await p.evaluate(() => navigator.languages[0]), 'fr-FR');
    assert.equal(await p.evaluate(() => document.documentElement.lang), 'fr');
    assert.equal((await textosDe(p))[0], t('fr', 'fmrInicial', 'Mapa Gravitatorio'));
    await p.goto(`file://${PAGINA}?semilla=3&idioma=es`);
    await p.waitForSelector('html[data-listo="si"]');
    assert.equal((await textosDe(p))[0], 'Mapa Gravitatorio');
  } finally {
    await frances.close();
  }
});
