// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the desktop lays it out: every control at its place and size
// (twips, 15 to a pixel), in the same order, with the same texts, tool tips,
// tab order and accessible names, in the words of the page's language (T,
// from textos.js).

const TWIPS = 15;

function nuevo(etiqueta, clase, atributos = {}) {
  const e = document.createElement(etiqueta);
  if (clase) e.className = clase;
  for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
  return e;
}

function colocar(e, left, top, width, height) {
  e.style.left = `${left / TWIPS}px`;
  e.style.top = `${top / TWIPS}px`;
  if (width !== undefined) {
    e.style.width = `${Math.floor(width / TWIPS)}px`;
    e.style.height = `${Math.floor(height / TWIPS)}px`;
  }
}

// The controls by their names, made in the window's definition order (which
// is also their stacking order where boxes overlap).
export function crearVentana(raiz, cuentas, inicial, T) {
  const v = {};
  const ventana = nuevo('div', 'ventana', { role: 'application', 'aria-label': 'Velmora 2' });
  raiz.append(ventana);

  v.txttanto = nuevo('input', 'txttanto', { type: 'text', readonly: '', tabindex: '8',
                                            'aria-label': T.porcentaje });
  colocar(v.txttanto, 6480, 3480, 2055, 285);

  v.ProgressBar1 = nuevo('div', 'barra', { role: 'progressbar', 'aria-label': T.progreso,
                                           'aria-valuemin': '0', 'aria-valuemax': '100', 'aria-valuenow': '0' });
  v.relleno = nuevo('div', 'relleno');
  v.ProgressBar1.append(v.relleno);
  colocar(v.ProgressBar1, 6480, 3840, 2055, 135);

  const boton = (texto, ayuda, tab) => {
    const b = nuevo('button', 'boton', { type: 'button', title: ayuda, tabindex: tab });
    b.textContent = texto;
    return b;
  };
  v.cmdMapa = boton(T.mapa, T.mapaAyuda, '7');
  colocar(v.cmdMapa, 6480, 1560, 1455, 255);

  v.Picture1 = nuevo('button', 'camara', { type: 'button', title: T.foto, tabindex: '6', 'aria-label': T.foto });
  v.icono = nuevo('canvas', '', { width: '16', height: '16', 'aria-hidden': 'true' });
  v.Picture1.append(v.icono);
  colocar(v.Picture1, 8040, 1080, 270, 270);

  v.cmdcampos = boton(T.campos, T.camposAyuda, '5');
  colocar(v.cmdcampos, 6480, 1320, 1455, 255);

  v.Combo1 = nuevo('select', 'combo', { tabindex: '4', 'aria-labelledby': 'Label2' });
  for (const c of cuentas) {
    const o = nuevo('option');
    o.textContent = c;
    v.Combo1.append(o);
  }
  v.Combo1.selectedIndex = inicial;
  colocar(v.Combo1, 9000, 720, 855, 315);

  v.lstaestellas = nuevo('ul', 'lista', { role: 'listbox', tabindex: '3', 'aria-label': T.seleccionar });
  colocar(v.lstaestellas, 8640, 1320, 1335, 3570);

  v.cmdMasiva = boton(T.masiva, T.masivaAyuda, '2');
  colocar(v.cmdMasiva, 6480, 1080, 1455, 255);

  v.Espacio = nuevo('div', 'espacio');
  v.lienzo = nuevo('canvas', 'lienzo', { width: '417', height: '337', tabindex: '1', role: 'img',
                                         'aria-label': T.espacio, 'aria-describedby': 'descripcionEspacio' });
  v.encima = nuevo('canvas', 'encima', { width: '417', height: '337', 'aria-hidden': 'true' });
  v.descripcion = nuevo('span', 'oculto', { id: 'descripcionEspacio' });
  v.Espacio.append(v.lienzo, v.encima, v.descripcion);
  colocar(v.Espacio, 120, 0, 6255, 5055);

  v.lblPizarra = nuevo('div', 'etiqueta pizarra');
  v.lblPizarra.textContent = T.aviso;
  v.lblPizarra.hidden = true;
  colocar(v.lblPizarra, 6480, 1920, 2085, 1455);

  const dato = (i, texto, left, top, width, height) => {
    const l = nuevo('div', 'etiqueta dato');
    l.textContent = texto;
    colocar(l, left, top, width, height);
    v.lbldatos[i] = l;
    return l;
  };
  v.lbldatos = [];
  const etiquetas = [];
  etiquetas.push(dato(5, T.datos[5], 9000, 240, 855, 255));
  v.Label2 = nuevo('div', 'etiqueta label2', { id: 'Label2' });
  v.Label2.textContent = T.cuenta;
  colocar(v.Label2, 9000, 480, 855, 255);
  etiquetas.push(v.Label2);
  etiquetas.push(dato(4, T.datos[4], 6360, 720, 2295, 255));
  etiquetas.push(dato(3, T.datos[3], 9120, 0, 735, 255));
  etiquetas.push(dato(2, T.datos[2], 6360, 240, 2535, 495));
  v.lbldatos[2].title = T.masaSol;
  etiquetas.push(dato(1, T.datos[1], 8160, 0, 975, 255));
  v.Label1 = nuevo('div', 'etiqueta label1');
  v.Label1.textContent = T.seleccionar;
  colocar(v.Label1, 8520, 1080, 1395, 195);
  etiquetas.push(v.Label1);
  etiquetas.push(dato(0, T.datos[0], 6360, 0, 1815, 255));

  v.tip = nuevo('div', 'tip', { role: 'tooltip', id: 'tip' });
  v.tip.hidden = true;
  // For a screen reader only: the data labels as one group right after the
  // list in the tab order, and the polite voice of the window.
  v.grupoDatos = nuevo('div', 'grupo', { role: 'group', tabindex: '3', 'aria-label': T.grupoDatos });
  colocar(v.grupoDatos, 6360, 0, 3495, 735);
  v.anuncios = nuevo('div', 'oculto', { role: 'status', 'aria-live': 'polite', 'aria-atomic': 'true' });
  ventana.append(v.txttanto, v.ProgressBar1, v.cmdMapa, v.Picture1, v.cmdcampos, v.Combo1, v.lstaestellas,
                 v.cmdMasiva, v.Espacio, v.lblPizarra, ...etiquetas, v.tip, v.grupoDatos, v.anuncios);

  // Beyond the window: the field's seed, its link, a table to open or save.
  v.pie = nuevo('div', 'pie');
  v.campo = nuevo('span', 'campo');
  v.enlace = nuevo('a', 'enlace');
  v.enlace.textContent = T.enlace;
  v.abrir = nuevo('button', '', { type: 'button' });
  v.abrir.textContent = T.abrir;
  v.archivo = nuevo('input', 'oculto', { type: 'file', accept: '.csv,.txt,text/csv,text/plain',
                                         'aria-label': T.tabla });
  v.guardar = nuevo('button', '', { type: 'button' });
  v.guardar.textContent = T.guardar;
  v.pie.append(v.campo, ' · ', v.enlace, ' · ', v.abrir, v.archivo, ' ', v.guardar);
  raiz.append(v.pie);

  v.dialogo = nuevo('dialog', 'dialogo', { role: 'alertdialog', 'aria-labelledby': 'tituloDialogo',
                                           'aria-describedby': 'textoDialogo' });
  v.dialogo.innerHTML = '<div id="tituloDialogo" class="titulo">Velmora 2</div>' +
    '<p id="textoDialogo"></p><form method="dialog"><button></button></form>';
  v.dialogo.querySelector('button').textContent = T.aceptar;
  raiz.append(v.dialogo);
  return v;
}
