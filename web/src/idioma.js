// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and its words: ?idioma= if the program speaks it,
// else the browser's first language that it speaks, else Spanish, in which
// it is written. The catalogues are the program's own, put into the page
// when it is built (VELMORA_CATALOGOS: language → "context\u0004text" →
// translation).
import './textos.js';

export const IDIOMAS = ['es', 'en', 'pt_BR', 'fr', 'ca'];

// "pt-BR", "pt_br", "fr-CA", "en": the catalogue that serves it, if any.
export function idiomaLlamado(nombre) {
  const lengua = String(nombre).split(/[.@]/)[0].split(/[-_]/)[0].toLowerCase();
  if (lengua === 'pt') return 'pt_BR'; // any Portuguese reads Brazil's better than Spanish
  return IDIOMAS.includes(lengua) ? lengua : null;
}

export function elegirIdioma(busqueda, lenguasDelNavegador) {
  const pedido = new URLSearchParams(busqueda).get('idioma');
  if (pedido !== null && idiomaLlamado(pedido)) return idiomaLlamado(pedido);
  for (const l of lenguasDelNavegador ?? []) {
    const i = idiomaLlamado(l);
    if (i) return i;
  }
  return 'es';
}

export function catalogo(idioma) {
  // eslint-disable-next-line no-undef
  const todos = typeof VELMORA_CATALOGOS === 'undefined' ? {} : VELMORA_CATALOGOS;
  return todos[idioma] ?? {};
}

// The texts of the page in that catalogue's language.
export function textos(tabla) {
  return globalThis.textosVelmora((contexto, texto) => tabla[`${contexto}\u0004${texto}`] || texto);
}

// %1 to %9 put in, as the program's own formato does.
export function arg(texto, ...valores) {
  return texto.replace(/%([1-9])/g, (m, n) => (valores[n - 1] !== undefined ? String(valores[n - 1]) : m));
}
