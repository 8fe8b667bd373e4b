// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: Debian's Chromium driven by puppeteer-core,
// the page opened from disk or from a local static server, downloads caught
// in a folder, and the desktop's own programs to set the page against.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, extname } from 'node:path';
import * as zlib from 'node:zlib';

globalThis.__zlib = zlib;

export const RAIZ = resolve(import.meta.dirname, '..', '..');
export const PAGINA = process.env.VELMORA_PAGINA ?? join(RAIZ, 'build-web', 'index.html');
export const VELMORA = process.env.VELMORA_EXE ?? join(RAIZ, 'build', 'velmora');
export const SESION = process.env.VELMORA_SESION ?? join(RAIZ, 'build', 'tests', 'sesion_web');
export const CHROMIUM = process.env.VELMORA_CHROMIUM ?? '/usr/bin/chromium';

// The folders a test writes into, all in one of this process that goes
// when the process ends.
let raizTemporal = null;
export function temporal(nombre) {
  if (!raizTemporal) {
    raizTemporal = mkdtempSync(join(tmpdir(), 'velmora-pruebas-'));
    process.on('exit', () => rmSync(raizTemporal, { recursive: true, force: true }));
  }
  return mkdtempSync(join(raizTemporal, `${nombre}-`));
}

export async function navegador() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    env: { ...process.env, LANGUAGE: 'es', LANG: 'es_ES.UTF-8', LC_ALL: '' },
    // As root on a machine without a network: no sandbox, nothing fetched.
    // In Spanish whatever the machine's language (the tests of other
    // languages ask for theirs).
    args: ['--lang=es-ES', '--accept-lang=es-ES,es', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--disable-default-apps'],
  });
}

// A page of the program, with every console error and page error kept.
export async function abrir(nav, busqueda = '', base = null) {
  const p = await nav.newPage();
  p.errores = [];
  p.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') p.errores.push(m.text()); });
  p.on('pageerror', (e) => p.errores.push(e.message));
  await p.setViewport({ width: 760, height: 480 });
  p.descargas = temporal('descargas');
  const cdp = await p.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: p.descargas });
  p.cdp = cdp;
  await p.goto((base ?? `file://${PAGINA}`) + busqueda);
  await p.waitForSelector('html[data-listo="si"]', { timeout: 20000 });
  return p;
}

// Waits until no run is going on.
export async function libre(p) {
  await p.waitForFunction(() => !document.body.hasAttribute('aria-busy'), { timeout: 60000 });
}

export async function pulsar(p, texto) {
  await p.evaluate((t) => [...document.querySelectorAll('button')].find((b) => b.textContent === t).click(), texto);
  await libre(p);
}

// The camera's download, "Img.bmp", as bytes: by a click, or as pulsar does.
export async function foto(p, pulsar = () => p.click('button[aria-label="Tomar Fotografía"]')) {
  for (const f of readdirSync(p.descargas)) rmSync(join(p.descargas, f));
  await pulsar();
  const ruta = join(p.descargas, 'Img.bmp');
  for (let i = 0; i < 200; ++i) {
    try {
      if (statSync(ruta).size > 0 && !readdirSync(p.descargas).some((f) => f.endsWith('.crdownload')))
        return readFileSync(ruta);
    } catch { /* not there yet */ }
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error('no Img.bmp was downloaded');
}

// The desktop's command line writing its pictures of a field into a folder.
export function escritorio(args) {
  const dir = temporal('escritorio');
  execFileSync(VELMORA, args, { cwd: dir, env: { ...process.env, DISPLAY: '', QT_QPA_PLATFORM: '', LANGUAGE: '',
                                                  LC_ALL: '', LC_MESSAGES: '', LANG: 'C.UTF-8' } });
  return (nombre) => readFileSync(join(dir, nombre));
}

// The page's session run natively (tests/sesion_web).
export function sesion(args) {
  return execFileSync(SESION, args.map(String), { encoding: 'utf8' });
}

// A static server for build-web/, on a free port of this machine.
export async function servidor() {
  const carpeta = resolve(PAGINA, '..');
  const tipos = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css' };
  const s = createServer((req, res) => {
    const ruta = join(carpeta, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    try {
      const datos = readFileSync(ruta.endsWith('/') ? join(ruta, 'index.html') : ruta);
      res.writeHead(200, { 'content-type': tipos[extname(ruta) || '.html'] ?? 'application/octet-stream' });
      res.end(datos);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((r) => s.listen(0, '127.0.0.1', r));
  s.base = `http://127.0.0.1:${s.address().port}/index.html`;
  return s;
}

// A PNG (8-bit RGB or RGBA, not interlaced, as Chromium's screenshots are)
// as its width, height and RGBA bytes.
export function leerPng(png) {
  const { inflateSync } = globalThis.__zlib;
  let i = 8, ancho = 0, alto = 0, tipo = 0;
  const datos = [];
  while (i < png.length) {
    const largo = png.readUInt32BE(i), nombre = png.toString('latin1', i + 4, i + 8);
    const cuerpo = png.subarray(i + 8, i + 8 + largo);
    if (nombre === 'IHDR') {
      ancho = cuerpo.readUInt32BE(0);
      alto = cuerpo.readUInt32BE(4);
      tipo = cuerpo[9];
    } else if (nombre === 'IDAT') {
      datos.push(cuerpo);
    }
    i += 12 + largo;
  }
  const canales = tipo === 6 ? 4 : 3;
  const crudo = inflateSync(Buffer.concat(datos));
  const fila = ancho * canales;
  const salida = new Uint8Array(ancho * alto * 4);
  let previa = new Uint8Array(fila);
  for (let y = 0; y < alto; ++y) {
    const filtro = crudo[y * (fila + 1)];
    const linea = Uint8Array.from(crudo.subarray(y * (fila + 1) + 1, (y + 1) * (fila + 1)));
    for (let x = 0; x < fila; ++x) {
      const a = x >= canales ? linea[x - canales] : 0, b = previa[x], c = x >= canales ? previa[x - canales] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const prediccion = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filtro];
      linea[x] = (linea[x] + prediccion) & 255;
    }
    for (let x = 0; x < ancho; ++x)
      for (let k = 0; k < 4; ++k) salida[(y * ancho + x) * 4 + k] = k < canales ? linea[x * canales + k] : 255;
    previa = linea;
  }
  return { ancho, alto, rgba: salida };
}
