// SPDX-License-Identifier: GPL-3.0-or-later
// The program's catalogues (translations/velmora_LANG.ts) as the page uses
// them: each language's finished translations as "context\u0004text" →
// translation.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const entidades = { quot: '"', amp: '&', lt: '<', gt: '>', apos: "'" };
const texto = (x) => x.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (m, e) =>
  e[0] !== '#' ? entidades[e] ?? m : String.fromCodePoint(e[1] === 'x' ? parseInt(e.slice(2), 16) : Number(e.slice(1))));

export function leerCatalogos(carpeta) {
  const catalogos = {};
  for (const f of readdirSync(carpeta).filter((n) => /^velmora_.*\.ts$/.test(n))) {
    const tabla = {};
    const xml = readFileSync(join(carpeta, f), 'utf8');
    for (const [, nombre, cuerpo] of xml.matchAll(/<context>\s*<name>(.*?)<\/name>([\s\S]*?)<\/context>/g))
      for (const [, fuente, tipo, traduccion] of
        cuerpo.matchAll(/<source>([\s\S]*?)<\/source>[\s\S]*?<translation(?: type="([a-z]+)")?>([\s\S]*?)<\/translation>/g))
        if (!tipo && traduccion) tabla[`${texto(nombre)}\u0004${texto(fuente)}`] = texto(traduccion);
    catalogos[f.slice('velmora_'.length, -'.ts'.length)] = tabla;
  }
  return catalogos;
}
