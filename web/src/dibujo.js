// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's pixels on the page, one to one, and above them (never in the
// picture) the cross-hair and the keyboard's cursor.

export function pintarEspacio(v, motor, ancho, alto) {
  const ctx = v.lienzo.getContext('2d');
  ctx.putImageData(new ImageData(motor.pixeles(ancho, alto).slice(), ancho, alto), 0, 0);
  const encima = v.encima.getContext('2d');
  encima.clearRect(0, 0, ancho, alto);
  encima.strokeStyle = '#ff0000';
  encima.lineWidth = 1;
  for (let i = 0; i < 4; ++i) {
    const l = motor.linea(i);
    if (!l.visible) continue;
    encima.beginPath();
    encima.moveTo(l.x1, l.y1);
    encima.lineTo(l.x2, l.y2);
    encima.stroke();
  }
  if (motor.cursor(0)) {
    // A small cross, its middle pixel left clear, as the desktop draws it.
    const c = motor.cursor(1) + 0.5, f = motor.cursor(2) + 0.5;
    encima.globalCompositeOperation = 'difference';
    encima.strokeStyle = '#ffffff';
    encima.beginPath();
    encima.moveTo(c - 6, f); encima.lineTo(c - 1, f);
    encima.moveTo(c + 2, f); encima.lineTo(c + 7, f);
    encima.moveTo(c, f - 6); encima.lineTo(c, f - 1);
    encima.moveTo(c, f + 2); encima.lineTo(c, f + 7);
    encima.stroke();
    encima.globalCompositeOperation = 'source-over';
  }
}

export function pintarCamara(lienzo, rgba) {
  lienzo.getContext('2d').putImageData(new ImageData(rgba, 16, 16), 0, 0);
}
