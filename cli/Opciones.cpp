// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opciones.h"

#include "Cuentas.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

struct OpcionQt
{
    const char *nombre;
    bool conValor;
};
// What the toolkit takes from the command line itself.
constexpr OpcionQt kOpcionesQt[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},        {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},      {"display", true},            {"style", true},         {"stylesheet", true},
    {"reverse", false},     {"widgetcount", false},       {"nograb", false},       {"dograb", false},
    {"sync", false},
};

bool formatoConocido(const QString &fichero)
{
    const QString ext = QFileInfo(fichero).suffix().toLower();
    return ext == QLatin1String("bmp") || ext == QLatin1String("png");
}

} // namespace

QString textoVersion()
{
    return QStringLiteral("velmora " VELMORA_VERSION);
}

QString textoAyuda()
{
    return QStringLiteral(
        "Uso: velmora [opciones]\n"
        "Visor de la gravedad newtoniana en un campo de estrellas al azar.\n"
        "Sin opciones abre la ventana con un campo nuevo de 10 estrellas.\n"
        "\n"
        "Opciones:\n"
        "  -h, --help                 muestra esta ayuda y termina\n"
        "  -v, --version              muestra la versión y termina\n"
        "  --estrellas N              el campo tiene N estrellas: 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500\n"
        "  --semilla S                hace el campo con la semilla S (0 a 4294967295) en lugar del reloj\n"
        "  --tabla FICHERO            lee las estrellas de una tabla en lugar de hacerlas al azar\n"
        "  --exportar-tabla FICHERO   escribe las estrellas del campo en una tabla\n"
        "  --imagen FICHERO           escribe el campo tal como lo dibuja la ventana al empezar\n"
        "  --mapa FICHERO             escribe el dibujo de \"Mapa Gravitatorio\" sobre el campo\n"
        "  --campos FICHERO           escribe el dibujo de \"Dibujar Campos\" sobre el campo\n"
        "\n"
        "Con --exportar-tabla, --imagen, --mapa o --campos no se abre ninguna ventana: se escriben los\n"
        "ficheros pedidos y el programa termina. Los dibujos miden 417 x 337 puntos, en BMP o PNG\n"
        "según la extensión (.bmp, .png). Una tabla es texto con la cabecera\n"
        "posicionX,posicionY,masa,color (y una quinta columna velocidad si se quiere) y una estrella\n"
        "por línea.\n"
        "\n"
        "Estado de salida: 0 si todo fue bien, 1 si un fichero no se pudo leer o escribir,\n"
        "2 si las opciones no son válidas.\n");
}

bool leerOpciones(const QStringList &argumentos, Opciones &o, QString &error)
{
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption ayuda({"h", "help"}, QString());
    const QCommandLineOption version({"v", "version"}, QString());
    const QCommandLineOption estrellas("estrellas", QString(), "N");
    const QCommandLineOption semilla("semilla", QString(), "S");
    const QCommandLineOption tabla("tabla", QString(), "FICHERO");
    const QCommandLineOption exportar("exportar-tabla", QString(), "FICHERO");
    const QCommandLineOption imagen("imagen", QString(), "FICHERO");
    const QCommandLineOption mapa("mapa", QString(), "FICHERO");
    const QCommandLineOption campos("campos", QString(), "FICHERO");
    for (const QCommandLineOption &op : {ayuda, version, estrellas, semilla, tabla, exportar, imagen, mapa, campos})
        p.addOption(op);
    for (const OpcionQt &q : kOpcionesQt) {
        QCommandLineOption op(QString::fromLatin1(q.nombre), QString(), q.conValor ? QStringLiteral("x") : QString());
        op.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(op);
    }

    if (!p.parse(argumentos)) {
        if (!p.unknownOptionNames().isEmpty())
        {
            const QString nombre = p.unknownOptionNames().first();
            error = QStringLiteral("opción desconocida «%1%2»; velmora --help muestra las opciones")
                        .arg(nombre.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nombre);
        }
        else
            error = QStringLiteral("a una opción le falta su valor; velmora --help muestra las opciones");
        return false;
    }
    if (!p.positionalArguments().isEmpty()) {
        error = QStringLiteral("argumento no esperado «%1»; velmora --help muestra las opciones")
                    .arg(p.positionalArguments().first());
        return false;
    }

    o = Opciones();
    o.ayuda = p.isSet(ayuda);
    o.version = p.isSet(version);
    if (p.isSet(estrellas)) {
        const QString texto = p.value(estrellas);
        for (const Cuenta &c : kCuentas)
            if (texto == QLatin1String(c.texto))
                o.estrellas = c.estrellas;
        if (!o.estrellas) {
            error = QStringLiteral("--estrellas «%1» no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, "
                                   "250 o 500")
                        .arg(texto);
            return false;
        }
    }
    if (p.isSet(semilla)) {
        const QString texto = p.value(semilla);
        bool ok = !texto.isEmpty();
        for (QChar c : texto)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const qulonglong v = ok ? texto.toULongLong(&ok) : 0;
        if (!ok || v > 4294967295ull) {
            error = QStringLiteral("--semilla «%1» debe ser un número entero de 0 a 4294967295").arg(texto);
            return false;
        }
        o.semilla = v;
    }
    o.tabla = p.value(tabla);
    if (p.isSet(tabla) && o.tabla.isEmpty()) {
        error = QStringLiteral("--tabla necesita el nombre de un fichero");
        return false;
    }
    if (p.isSet(tabla) && (o.estrellas || o.semilla)) {
        error = QStringLiteral("--tabla no se puede usar junto con --estrellas ni con --semilla: "
                               "las estrellas salen de la tabla");
        return false;
    }
    o.exportarTabla = p.value(exportar);
    o.imagen = p.value(imagen);
    o.mapa = p.value(mapa);
    o.campos = p.value(campos);
    for (const QCommandLineOption *op : {&exportar, &imagen, &mapa, &campos})
        if (p.isSet(*op) && p.value(*op).isEmpty()) {
            error = QStringLiteral("--%1 necesita el nombre de un fichero").arg(op->names().first());
            return false;
        }
    for (const QString &dibujo : {o.imagen, o.mapa, o.campos})
        if (!dibujo.isEmpty() && !formatoConocido(dibujo)) {
            error = QStringLiteral("«%1»: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png")
                        .arg(dibujo);
            return false;
        }
    return true;
}
