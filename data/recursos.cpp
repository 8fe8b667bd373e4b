// SPDX-License-Identifier: GPL-3.0-or-later
// Makes, at build time, the files the package ships that the program draws
// itself: the icon at every size of the hicolor theme, and a screenshot of
// the window (a fixed field with its regions drawn) for the metainfo.
//   velmora_recursos CARPETA
#include "CampoInicial.h"
#include "IconoPrograma.h"
#include "fmrInicial.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("uso: velmora_recursos CARPETA\n", stderr);
        return 2;
    }
    char plataforma[] = "-platform";
    char offscreen[] = "offscreen";
    int n = 3;
    char *args[] = {argv[0], plataforma, offscreen, nullptr};
    QApplication app(n, args);
    const QDir destino(QString::fromLocal8Bit(argv[1]));
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString carpeta = QStringLiteral("icons/hicolor/%1x%1/apps").arg(lado);
        if (!destino.mkpath(carpeta) || !iconoPrograma(lado).save(destino.filePath(carpeta + "/velmora.png")))
            return 1;
    }
    CampoInicial campo;
    campo.semilla = 20261213;
    campo.estrellas = 25;
    fmrInicial ventana(campo);
    ventana.show();
    ventana.cmdcampos->click();
    if (!ventana.grab().save(destino.filePath(QStringLiteral("captura.png"))))
        return 1;
    return 0;
}
