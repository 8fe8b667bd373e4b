// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the page together in one file that opens from disk: the styles, the
// engine (velmora.js, with its WebAssembly inside), the program's catalogues
// and the page's modules, bundled into one classic script, all inline.
//   node construir.mjs MOTOR.js SALIDA/index.html
import { build } from 'esbuild';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { leerCatalogos } from './catalogos.mjs';

const aqui = dirname(fileURLToPath(import.meta.url));
const [motor, salida] = process.argv.slice(2);

// The program's catalogues, for the page's words and the engine's.
const catalogos = leerCatalogos(join(aqui, '..', 'translations'));

const pagina = await build({
  entryPoints: [join(aqui, 'src', 'principal.js')],
  bundle: true,
  format: 'iife',
  target: ['chrome100', 'firefox100', 'safari15'],
  write: false,
  legalComments: 'none',
  define: { VELMORA_CATALOGOS: JSON.stringify(catalogos) },
});
// The scripts sit in the page: their text must not end it early.
const seguro = (js) => js.replaceAll('</script', '<\\/script');
const html = readFileSync(join(aqui, 'pagina.html'), 'utf8')
  .replace('/*ICONO*/', () => 'data:image/svg+xml;base64,' +
           readFileSync(join(aqui, '..', 'data', 'velmora.svg')).toString('base64'))
  .replace('/*ESTILOS*/', () => readFileSync(join(aqui, 'estilos.css'), 'utf8'))
  .replace('/*MOTOR*/', () => seguro(readFileSync(motor, 'utf8')))
  .replace('/*PAGINA*/', () => seguro(pagina.outputFiles[0].text));
mkdirSync(dirname(salida), { recursive: true });
writeFileSync(salida, html);
console.log(`${salida}: ${(html.length / 1024).toFixed(0)} KiB`);
