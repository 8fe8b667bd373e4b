// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's pixels on the page, one to one, and the cross-hair above them
// (never in the picture).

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
}

export function pintarCamara(lienzo, rgba) {
  lienzo.getContext('2d').putImageData(new ImageData(rgba, 16, 16), 0, 0);
}
