// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts, written in Spanish as the window's are (the same context
// and text where the window shows the same words) and looked up in the
// program's catalogues. Plain script syntax: the catalogue tools read it.
globalThis.textosVelmora = function (qsTranslate) {
  return {
    aviso: qsTranslate('fmrInicial', 'Si usas "Dibujar Campos" o "Mapa Gravitatorio con mas de 100 Estrellas ' +
                       'tardará en ejecutar los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia'),
    porcentaje: qsTranslate('fmrInicial', 'Porcentaje realizado'),
    progreso: qsTranslate('fmrInicial', 'Progreso del cálculo'),
    mapa: qsTranslate('fmrInicial', 'Mapa Gravitatorio'),
    mapaAyuda: qsTranslate('fmrInicial', 'Muestra la intensidad de las cuencas gravitorias'),
    foto: qsTranslate('fmrInicial', 'Tomar Fotografía'),
    campos: qsTranslate('fmrInicial', 'Dibujar Campos'),
    camposAyuda: qsTranslate('fmrInicial', 'Dibuja los campos gravitatorios de los cuerpos'),
    seleccionar: qsTranslate('fmrInicial', 'Seleccionar Estrella'),
    masiva: qsTranslate('fmrInicial', 'Busc.-Masiva'),
    masivaAyuda: qsTranslate('fmrInicial', 'Busca la Estrella más masiva'),
    espacio: qsTranslate('fmrInicial', 'Espacio'),
    cuenta: qsTranslate('fmrInicial', 'Nº Estrellas'),
    datos: [qsTranslate('fmrInicial', 'Posición X:'), qsTranslate('fmrInicial', 'Y :'),
            qsTranslate('fmrInicial', 'Masa'), qsTranslate('fmrInicial', 'Color :'),
            qsTranslate('fmrInicial', 'Velocidad :'), qsTranslate('fmrInicial', 'Nº:')],
    masaSol: qsTranslate('fmrInicial', '"Masa de Sol " ~=  1.99E+30'),
    grupoDatos: qsTranslate('fmrInicial', 'Datos de la estrella'),
    colorEstrella: qsTranslate('fmrInicial', 'Color de la estrella: %1'),
    tablaMala: qsTranslate('fmrInicial', 'No se pudo abrir la tabla «%1»: %2'),
    campoSemilla: qsTranslate('Pagina', 'Campo: %1 estrellas, semilla %2'),
    campoTabla: qsTranslate('Pagina', 'Campo: %1 estrellas de la tabla «%2»'),
    enlace: qsTranslate('Pagina', 'enlace a este campo'),
    abrir: qsTranslate('Pagina', 'Abrir una tabla…'),
    tabla: qsTranslate('Pagina', 'Tabla de estrellas'),
    guardar: qsTranslate('Pagina', 'Guardar la tabla'),
    aceptar: qsTranslate('Pagina', 'Aceptar')
  };
};
