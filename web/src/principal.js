// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora 2 in the browser: the described window on a page, over the very
// engine of the desktop. The page shows pixels, takes input and speaks; every
// figure, text and picture is the engine's.
import { cargarMotor } from './motor.js';
import { crearVentana } from './ventana.js';
import { pintarEspacio, pintarCamara } from './dibujo.js';
import { elegirIdioma, catalogo, textos, arg } from './idioma.js';

const ANCHO = 417, ALTO = 337;
const MENU = [192, 192, 192]; // the camera box's colour

function semillaAlAzar() {
  // The page's clock: a seed of 0 to 4294967295, as the command line takes.
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// ?semilla=S&estrellas=N, each only if valid.
function leerDireccion(cuentas) {
  const p = new URLSearchParams(location.search);
  const r = {};
  const s = p.get('semilla');
  if (s !== null && /^[0-9]{1,10}$/.test(s) && Number(s) <= 4294967295) r.semilla = Number(s);
  const n = p.get('estrellas');
  if (n !== null && cuentas.includes(n)) r.estrellas = n;
  // For measurements: the plain reference path (the same pictures).
  r.plano = p.get('camino') === 'plano';
  return r;
}

async function empezar() {
  const motor = await cargarMotor();
  // The language: the page's words, and the engine's through the same catalogue.
  const idioma = elegirIdioma(location.search, navigator.languages);
  const tabla = catalogo(idioma);
  for (const [clave, traduccion] of Object.entries(tabla)) motor.traduccion(...clave.split('\u0004'), traduccion);
  const T = textos(tabla);
  document.documentElement.lang = idioma.replace('_', '-');
  const cuentas = motor.cuentas().split(' ');
  const pedido = leerDireccion(cuentas);
  const v = crearVentana(document.getElementById('velmora'), cuentas,
                         pedido.estrellas ? cuentas.indexOf(pedido.estrellas) : motor.cuentaInicial(), T);
  motor.iniciar();
  pintarCamara(v.icono, motor.camara(...MENU));
  motor.caminoPlano(pedido.plano ? 1 : 0);
  let ocupado = false; // a handler runs to its end before the next event counts

  const avisar = (texto) => {
    v.dialogo.querySelector('#textoDialogo').textContent = texto;
    if (!v.dialogo.open) v.dialogo.showModal();
  };
  const repintar = () => {
    pintarEspacio(v, motor, ANCHO, ALTO);
    v.descripcion.textContent = motor.descripcion();
  };
  // What the window says unasked, through the polite live region; the same
  // sentence twice is said twice.
  const decir = (texto) => {
    if (!texto || document.documentElement.dataset.listo !== 'si') return;
    v.anuncios.textContent = v.anuncios.textContent === texto ? `${texto}\u00a0` : texto;
  };
  const progreso = () => {
    const min = motor.progreso(0), max = motor.progreso(1), valor = motor.progreso(2);
    const parte = max > min ? Math.min(1, Math.max(0, (valor - min) / (max - min))) : 0;
    v.relleno.style.width = `${parte * 100}%`;
    v.ProgressBar1.setAttribute('aria-valuemin', String(min));
    v.ProgressBar1.setAttribute('aria-valuemax', String(max));
    v.ProgressBar1.setAttribute('aria-valuenow', String(valor));
    v.txttanto.value = motor.progresoTexto();
  };
  motor.alProgreso(progreso);
  const panel = () => {
    for (let i = 0; i < 6; ++i) v.lbldatos[i].textContent = motor.caption(i);
    const c = motor.colorFondo3();
    if (c >= 0) {
      v.lbldatos[3].style.background = `#${c.toString(16).padStart(6, '0')}`;
      v.lbldatos[3].setAttribute('aria-description', arg(T.colorEstrella, motor.nombreColor3()));
    }
    v.grupoDatos.setAttribute('aria-description', motor.panel());
  };
  const hecho = (ok) => {
    repintar();
    progreso();
    if (!ok) avisar(motor.mensaje());
    else decir(motor.anuncio());
  };
  const llenarLista = () => {
    v.lstaestellas.replaceChildren();
    for (let k = 0; k < motor.cuenta(); ++k) {
      const li = document.createElement('li');
      li.setAttribute('role', 'option');
      li.setAttribute('aria-selected', 'false');
      li.id = `estrella${k}`;
      li.textContent = motor.entrada(k);
      li.setAttribute('aria-description', motor.descripcionFila(k));
      v.lstaestellas.append(li);
    }
    v.lstaestellas.removeAttribute('aria-activedescendant');
    seleccionada = -1;
  };
  const mostrarCampo = () => {
    llenarLista();
    const semilla = motor.semilla();
    if (semilla >= 0) {
      const n = motor.cuenta();
      v.campo.textContent = arg(T.campoSemilla, n, semilla);
      v.enlace.href = `?semilla=${semilla}&estrellas=${n}`;
      v.enlace.hidden = false;
    } else {
      v.campo.textContent = arg(T.campoTabla, motor.cuenta(), v.nombreTabla);
      v.enlace.hidden = true;
    }
    repintar();
    panel();
    decir(motor.anuncio());
  };

  // A new field: the selector's count from a new seed.
  const Form_Load = (semilla = semillaAlAzar()) => {
    motor.campoAlAzar(semilla, motor.numEstrellas(v.Combo1.value));
    mostrarCampo();
  };
  const Combo1_Click = () => {
    v.lblPizarra.hidden = !motor.conAviso(motor.numEstrellas(v.Combo1.value));
    Form_Load();
  };

  let seleccionada = -1;
  const seleccionar = (k) => {
    const filas = v.lstaestellas.children;
    if (k < 0 || k >= filas.length) return;
    if (seleccionada >= 0 && filas[seleccionada]) filas[seleccionada].setAttribute('aria-selected', 'false');
    seleccionada = k;
    filas[k].setAttribute('aria-selected', 'true');
    filas[k].scrollIntoView({ block: 'nearest' });
    v.lstaestellas.setAttribute('aria-activedescendant', filas[k].id);
    const ok = motor.mostrar(k);
    panel();
    hecho(ok);
  };

  // The long runs: the page keeps painting the bar and the percentage.
  const correr = async (run) => {
    if (ocupado) return;
    ocupado = true;
    document.body.setAttribute('aria-busy', 'true');
    try {
      hecho(await run());
    } finally {
      ocupado = false;
      document.body.removeAttribute('aria-busy');
      document.documentElement.dataset.memoria = String(motor.memoria());
    }
  };
  const libre = (fn) => (...a) => { if (!ocupado) fn(...a); };

  v.Combo1.addEventListener('change', libre(Combo1_Click));
  v.cmdMapa.addEventListener('click', () => correr(motor.mapa));
  v.cmdcampos.addEventListener('click', () => correr(motor.campos));
  v.cmdMasiva.addEventListener('click', libre(() => { const ok = motor.masiva(); panel(); hecho(ok); }));
  v.Picture1.addEventListener('click', libre(() => {
    descargar('Img.bmp', motor.bmp(), 'image/bmp');
    decir(motor.descargada(0, 'Img.bmp'));
  }));

  v.lstaestellas.addEventListener('click', libre((e) => {
    const li = e.target.closest('li');
    if (li) seleccionar([...v.lstaestellas.children].indexOf(li));
  }));
  v.lstaestellas.addEventListener('keydown', libre((e) => {
    const n = v.lstaestellas.children.length;
    const pasos = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10 };
    let k = null;
    if (e.key in pasos) k = Math.min(n - 1, Math.max(0, (seleccionada < 0 ? -1 : seleccionada) + pasos[e.key]));
    else if (e.key === 'Home') k = 0;
    else if (e.key === 'End') k = n - 1;
    if (k === null) return;
    e.preventDefault();
    seleccionar(k);
  }));

  // The zoom: a press and a release of any button, in the drawing's pixels.
  const pixel = (e) => {
    const caja = v.lienzo.getBoundingClientRect();
    return [Math.floor((e.clientX - caja.left) * ANCHO / caja.width),
            Math.floor((e.clientY - caja.top) * ALTO / caja.height)];
  };
  v.lienzo.addEventListener('contextmenu', (e) => e.preventDefault());
  v.lienzo.addEventListener('mousedown', libre((e) => { motor.ratonAbajo(...pixel(e)); }));
  v.lienzo.addEventListener('mouseup', libre((e) => hecho(motor.ratonArriba(...pixel(e)))));
  v.lienzo.addEventListener('mousemove', libre((e) => {
    const [x, y] = pixel(e);
    if (x < 0 || y < 0 || x >= ANCHO || y >= ALTO) return;
    v.tip.textContent = motor.lectura(x, y);
    v.tip.hidden = false;
    const caja = v.lienzo.getBoundingClientRect(), ventana = v.lienzo.closest('.ventana').getBoundingClientRect();
    v.tip.style.left = `${e.clientX - ventana.left + 12}px`;
    v.tip.style.top = `${e.clientY - ventana.top + 16}px`;
    void caja;
  }));
  v.lienzo.addEventListener('mouseleave', () => { v.tip.hidden = true; });
  // The keyboard's cursor: L switches it on and off, Shift and the arrows
  // move it (with Ctrl ten cells); its readout shows as the pointer's does
  // and is said.
  const leerCursor = () => {
    pintarEspacio(v, motor, ANCHO, ALTO);
    if (motor.cursor(0)) {
      const c = motor.cursor(1), f = motor.cursor(2);
      v.tip.textContent = motor.lectura(c, f);
      v.tip.hidden = false;
      v.tip.style.left = `${v.Espacio.offsetLeft + c + 12}px`;
      v.tip.style.top = `${v.Espacio.offsetTop + f + 16}px`;
    } else {
      v.tip.hidden = true;
    }
    decir(motor.anuncio());
  };
  v.lienzo.addEventListener('keydown', libre((e) => {
    const flechas = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
    if (e.shiftKey && !e.altKey && !e.metaKey && e.key in flechas) {
      const [dx, dy] = flechas[e.key];
      motor.cursorMover(dx, -dy, e.ctrlKey ? 1 : 0);
      leerCursor();
    } else if ((e.key === 'l' || e.key === 'L') && !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey) {
      motor.cursorActivo(motor.cursor(0) ? 0 : 1);
      leerCursor();
    } else if (e.key === 'Enter' || e.key === '+') hecho(motor.zoomCentro());
    else if (e.key in flechas) hecho(motor.desplazar(...flechas[e.key]));
    else return;
    e.preventDefault();
  }));
  v.lienzo.addEventListener('blur', () => {
    if (!motor.cursor(0)) return;
    motor.cursorActivo(0);
    pintarEspacio(v, motor, ANCHO, ALTO);
    v.tip.hidden = true;
  });
  // Escape goes back one zoom, unless a control took it (an open list or dialog).
  document.addEventListener('keydown', libre((e) => {
    if (e.key === 'Escape' && !v.dialogo.open && !e.defaultPrevented) hecho(motor.zoomAtras());
  }));

  // A table in and out.
  v.abrir.addEventListener('click', libre(() => v.archivo.click()));
  v.archivo.addEventListener('change', libre(async () => {
    const archivo = v.archivo.files[0];
    v.archivo.value = '';
    if (!archivo) return;
    const bytes = new Uint8Array(await archivo.arrayBuffer());
    const error = motor.campoDeTabla(bytes, archivo.name);
    if (error) {
      avisar(arg(T.tablaMala, archivo.name, error));
      return;
    }
    v.nombreTabla = archivo.name;
    v.Combo1.selectedIndex = -1;
    v.lblPizarra.hidden = !motor.conAviso(motor.cuenta());
    mostrarCampo();
  }));
  v.guardar.addEventListener('click', libre(() => {
    const nombre = motor.semilla() >= 0 ? `campo-${motor.semilla()}.csv` : 'campo.csv';
    descargar(nombre, new TextEncoder().encode(motor.tabla()), 'text/csv');
    decir(motor.descargada(1, nombre));
  }));

  // The first field: the link's, or the clock's.
  v.lblPizarra.hidden = !motor.conAviso(motor.numEstrellas(v.Combo1.value));
  Form_Load(pedido.semilla ?? semillaAlAzar());
  progreso();
  v.lienzo.focus({ preventScroll: true });
  document.documentElement.dataset.listo = 'si';
}

function descargar(nombre, bytes, tipo) {
  const url = URL.createObjectURL(new Blob([bytes], { type: tipo }));
  const a = document.createElement('a');
  a.href = url;
  a.download = nombre;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

empezar();
