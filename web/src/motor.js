// SPDX-License-Identifier: GPL-3.0-or-later
// The engine in WebAssembly, as the page uses it: every figure, text and
// pixel comes from here; the page only shows them.

export async function cargarMotor() {
  // crearVelmora is the factory of velmora.js, loaded before this script.
  const m = await globalThis.crearVelmora();
  const f = (nombre, ret, args, opciones) => m.cwrap(nombre, ret, args, opciones);
  const texto = (nombre, args = []) => {
    const g = f(nombre, 'number', args);
    return (...a) => m.UTF8ToString(g(...a));
  };
  const motor = {
    iniciar: f('velmora_iniciar', null, []),
    campoAlAzar: f('velmora_campo_al_azar', null, ['number', 'number']),
    cuenta: f('velmora_cuenta', 'number', []),
    entrada: texto('velmora_entrada', ['number']),
    semilla: f('velmora_semilla', 'number', []),
    masiva: f('velmora_masiva', 'number', []),
    mostrar: f('velmora_mostrar', 'number', ['number']),
    ratonAbajo: f('velmora_raton_abajo', 'number', ['number', 'number']),
    ratonArriba: f('velmora_raton_arriba', 'number', ['number', 'number']),
    zoomAtras: f('velmora_zoom_atras', 'number', []),
    zoomCentro: f('velmora_zoom_centro', 'number', []),
    desplazar: f('velmora_desplazar', 'number', ['number', 'number']),
    mensaje: texto('velmora_mensaje'),
    caption: texto('velmora_caption', ['number']),
    colorFondo3: f('velmora_color_fondo3', 'number', []),
    nombreColor3: texto('velmora_nombre_color3'),
    progreso: f('velmora_progreso', 'number', ['number']),
    progresoTexto: texto('velmora_progreso_texto'),
    lectura: texto('velmora_lectura', ['number', 'number']),
    descripcion: texto('velmora_descripcion'),
    anuncio: texto('velmora_anuncio'),
    descripcionFila: texto('velmora_descripcion_fila', ['number']),
    panel: texto('velmora_panel'),
    descargada: texto('velmora_descargada', ['number', 'string']),
    cursorActivo: f('velmora_cursor_activo', null, ['number']),
    cursorMover: f('velmora_cursor_mover', null, ['number', 'number', 'number']),
    cursor: f('velmora_cursor', 'number', ['number']),
    tabla: texto('velmora_tabla'),
    numEstrellas: f('velmora_num_estrellas', 'number', ['string']),
    conAviso: f('velmora_con_aviso', 'number', ['number']),
    cuentas: texto('velmora_cuentas'),
    cuentaInicial: f('velmora_cuenta_inicial', 'number', []),
    caminoPlano: f('velmora_camino_plano', null, ['number']),
    traduccion: f('velmora_traduccion', null, ['string', 'string', 'string']),
  };
  // The long runs hand the browser a frame now and then (Asyncify): they
  // return promises.
  const mapa = f('velmora_mapa', 'number', [], { async: true });
  const campos = f('velmora_campos', 'number', [], { async: true });
  motor.mapa = () => mapa();
  motor.campos = () => campos();

  const rgba = f('velmora_rgba', 'number', []);
  motor.pixeles = (ancho, alto) => new Uint8ClampedArray(m.HEAPU8.buffer, rgba(), ancho * alto * 4);
  const camara = f('velmora_camara_rgba', 'number', ['number', 'number', 'number']);
  motor.camara = (r, g, b) => new Uint8ClampedArray(m.HEAPU8.buffer, camara(r, g, b), 16 * 16 * 4).slice();
  const linea = f('velmora_linea', null, ['number', 'number']);
  const hueco = m._malloc(5 * 8);
  motor.linea = (i) => {
    linea(i, hueco);
    const v = m.HEAPF64.subarray(hueco / 8, hueco / 8 + 5);
    return { visible: v[0] !== 0, x1: v[1], y1: v[2], x2: v[3], y2: v[4] };
  };
  const bmp = f('velmora_bmp', 'number', ['number']);
  const largo = m._malloc(4);
  motor.bmp = () => {
    const p = bmp(largo);
    return m.HEAPU8.slice(p, p + m.HEAP32[largo / 4]);
  };
  const deTabla = f('velmora_campo_de_tabla', 'number', ['number', 'number', 'string']);
  const error = texto('velmora_error');
  motor.campoDeTabla = (bytes, nombre) => {
    const p = m._malloc(Math.max(1, bytes.length));
    m.HEAPU8.set(bytes, p);
    const ok = deTabla(p, bytes.length, nombre);
    m._free(p);
    return ok ? '' : error();
  };
  motor.alProgreso = (fn) => { m.alProgreso = fn; };
  motor.memoria = () => m.HEAPU8.length;
  return motor;
}
