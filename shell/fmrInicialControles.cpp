// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls: made in its definition order, placed by the twips
// table, named for a screen reader, and wired to their handlers.
#include "fmrInicial.h"

#include "Accesibles.h"
#include "Adelanto.h"
#include "CajaTexto.h"
#include "ColoresSistema.h"
#include "Conversiones.h"
#include "Cuentas.h"
#include "EspacioWidget.h"
#include "Fuentes.h"
#include "IconoCamara.h"
#include "Lectura.h"
#include "ListaEstrellasWidget.h"
#include "Palabras.h"
#include "PanelEtiquetas.h"
#include "SelectorCuenta.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kTwips = Superficie::kTwipsPorPixel;

// Text boxes and lists paint their inside with the base colours.
void colorearCaja(QWidget *w, const QColor &fondo, const QColor &texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, texto);
    w->setPalette(p);
}

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setWordWrap(true); // labels wrap at word boundaries inside their box
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Where a control sits, in twips, and its tab index (-1: takes no focus).
struct Colocacion
{
    QWidget *control;
    int left, top, width, height;
    int tab;
};

} // namespace

void fmrInicial::crearControles()
{
    // Made in the window's definition order, which is also their stacking
    // order where boxes overlap. Every control is a child of the window.
    txttanto = new CajaTexto(this);
    txttanto->setFrame(false);
    txttanto->setReadOnly(true); // a display: typing into it would only blur it
    txttanto->setFont(fuenteSansSerif(true));
    colorearCaja(txttanto, ColoresSistema::menu, ColoresSistema::textoVentana);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    cmdMapa = new BotonComando(tr("Mapa Gravitatorio"), this);
    cmdMapa->setToolTip(tr("Muestra la intensidad de las cuencas gravitorias"));

    Picture1 = new IconoCamara(this);
    Picture1->setToolTip(tr("Tomar Fotografía"));
    colorear(Picture1, ColoresSistema::menu, ColoresSistema::textoVentana);

    cmdcampos = new BotonComando(tr("Dibujar Campos"), this);
    cmdcampos->setToolTip(tr("Dibuja los campos gravitatorios de los cuerpos"));

    Combo1 = new SelectorCuenta(this);
    for (const Cuenta &c : kCuentas)
        Combo1->addItem(QString::fromLatin1(c.texto));
    Combo1->setCurrentIndex(kCuentaInicial);

    lstaestellas = new ListaEstrellasWidget(this);
    colorearCaja(lstaestellas, QColor(255, 224, 192), ColoresSistema::textoVentana);

    cmdMasiva = new BotonComando(tr("Busc.-Masiva"), this);
    cmdMasiva->setToolTip(tr("Busca la Estrella más masiva"));

    Espacio = new EspacioWidget(m_superficie, this);

    lblPizarra = etiqueta(tr(kAviso), this);
    lblPizarra->setFrameStyle(QFrame::Box | QFrame::Plain);
    colorear(lblPizarra, QColor(0, 64, 0), ColoresSistema::resalte3D);
    lblPizarra->hide();

    // The data labels, in index order; "Posición X:" and "Nº:" carry accents.
    const char *const textosDatos[6] = {
        QT_TRANSLATE_NOOP("fmrInicial", "Posición X:"), QT_TRANSLATE_NOOP("fmrInicial", "Y :"),
        QT_TRANSLATE_NOOP("fmrInicial", "Masa"),        QT_TRANSLATE_NOOP("fmrInicial", "Color :"),
        QT_TRANSLATE_NOOP("fmrInicial", "Velocidad :"), QT_TRANSLATE_NOOP("fmrInicial", "Nº:"),
    };
    auto dato = [&](int i) {
        QLabel *l = etiqueta(tr(textosDatos[i]), this);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setFont(fuenteSansSerif(true, true));
        colorear(l, QColor(255, 192, 128), ColoresSistema::textoVentana);
        lbldatos[std::size_t(i)] = l;
    };
    dato(5);
    Label2 = etiqueta(tr("Nº Estrellas"), this);
    Label2->setFont(fuenteSansSerif(false, false, true));
    QPalette p2 = Label2->palette();
    p2.setColor(QPalette::WindowText, ColoresSistema::fondoSeleccionado);
    Label2->setPalette(p2);
    for (int i : {4, 3, 2, 1})
        dato(i);
    Label1 = etiqueta(tr("Seleccionar Estrella"), this);
    QPalette p1 = Label1->palette();
    p1.setColor(QPalette::WindowText, ColoresSistema::textoVentana);
    Label1->setPalette(p1);
    dato(0);
    lbldatos[2]->setToolTip(tr("\"Masa de Sol \" ~=  1.99E+30"));

    // The layout table: place in twips and tab index of every control.
    const Colocacion colocaciones[] = {
        {txttanto, 6480, 3480, 2055, 285, 17},    {ProgressBar1, 6480, 3840, 2055, 135, -1},
        {cmdMapa, 6480, 1560, 1455, 255, 14},     {Picture1, 8040, 1080, 270, 270, 13},
        {cmdcampos, 6480, 1320, 1455, 255, 11},   {Combo1, 9000, 720, 855, 315, 9},
        {lstaestellas, 8640, 1320, 1335, 3570, 4}, {cmdMasiva, 6480, 1080, 1455, 255, 1},
        {Espacio, 120, 0, 6255, 5055, 0},        {lblPizarra, 6480, 1920, 2085, 1455, -1},
        {lbldatos[5], 9000, 240, 855, 255, -1},   {Label2, 9000, 480, 855, 255, -1},
        {lbldatos[4], 6360, 720, 2295, 255, -1},  {lbldatos[3], 9120, 0, 735, 255, -1},
        {lbldatos[2], 6360, 240, 2535, 495, -1},  {lbldatos[1], 8160, 0, 975, 255, -1},
        {Label1, 8520, 1080, 1395, 195, -1},      {lbldatos[0], 6360, 0, 1815, 255, -1},
    };
    std::vector<Colocacion> orden;
    for (const Colocacion &c : colocaciones) {
        if (c.control == Espacio)
            Espacio->move(c.left / kTwips, c.top / kTwips); // sized by its image
        else
            c.control->setGeometry(c.left / kTwips, c.top / kTwips, c.width / kTwips, c.height / kTwips);
        if (c.tab < 0)
            c.control->setFocusPolicy(Qt::NoFocus);
        else
            orden.push_back(c);
    }
    // Focus moves in ascending tab index, and starts at the lowest.
    std::sort(orden.begin(), orden.end(), [](const Colocacion &a, const Colocacion &b) { return a.tab < b.tab; });
    for (std::size_t i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1].control, orden[i].control);
    orden.front().control->setFocus(Qt::OtherFocusReason);

    // Not controls of the window, for a screen reader only, above the rest:
    // the data labels as one group, right after the list in the tab order,
    // and the voice of the window.
    grupoDatos = new GrupoDatos(this);
    QRect datos;
    for (QLabel *l : lbldatos)
        datos = datos.united(l->geometry());
    grupoDatos->setGeometry(datos);
    grupoDatos->setAccessibleName(tr("Datos de la estrella"));
    setTabOrder(lstaestellas, grupoDatos);
    anunciador = new Anunciador(this);

    // What a screen reader says of the controls whose look says it.
    lstaestellas->setAccessibleName(tr("Seleccionar Estrella"));
    Label2->setBuddy(Combo1);
    Combo1->setAccessibleName(tr("Nº Estrellas"));
    ProgressBar1->setAccessibleName(tr("Progreso del cálculo"));
    txttanto->setAccessibleName(tr("Porcentaje realizado"));
    Espacio->setAccessibleName(tr("Espacio"));
    Espacio->fijarLectura([this](float x, float y) { return textoLectura(estrellas, x, y); });

    // The events the program handles; no other.
    connect(Combo1, &SelectorCuenta::Click, this, [this] { Combo1_Click(); });
    connect(cmdMapa, &QPushButton::clicked, this, [this] { cmdMapa_Click(); });
    connect(cmdcampos, &QPushButton::clicked, this, [this] { cmdcampos_Click(); });
    // A click's figures are worked out while its button is held down: from
    // the mouse's press, before the button shows itself down, or the key's.
    auto adelantarMapa = [this] {
        if (m_camino == Camino::Rapido)
            m_adelanto->mapa(m_superficie, estrellas);
    };
    auto adelantarCampos = [this] {
        if (m_camino == Camino::Rapido)
            m_adelanto->campos(m_superficie, estrellas);
    };
    connect(cmdMapa, &BotonComando::alPulsar, this, adelantarMapa);
    connect(cmdMapa, &QPushButton::pressed, this, adelantarMapa);
    connect(cmdcampos, &BotonComando::alPulsar, this, adelantarCampos);
    connect(cmdcampos, &QPushButton::pressed, this, adelantarCampos);
    connect(cmdMasiva, &QPushButton::clicked, this, [this] { cmdMasiva_Click(); });
    connect(lstaestellas, &ListaEstrellasWidget::Click, this, [this] { lstaestellas_Click(); });
    connect(Picture1, &IconoCamara::clicked, this, [this] { Picture1_Click(); });
    connect(Espacio, &EspacioWidget::MouseDown, this, &fmrInicial::Espacio_MouseDown);
    connect(Espacio, &EspacioWidget::MouseUp, this, &fmrInicial::Espacio_MouseUp);
    // And the keys.
    connect(Espacio, &EspacioWidget::pideZoomAlCentro, this, &fmrInicial::zoomAlCentro);
    connect(Espacio, &EspacioWidget::desplazar, this, &fmrInicial::desplazarVista);
    // The keyboard's cursor: its readout told as the pointer's tool tip
    // shows it, the first after switching it on with how to use it.
    connect(Espacio, &EspacioWidget::cursorActivado, this, [this](bool activo) {
        m_cursorRecien = activo;
        if (!activo && Espacio->hasFocus())
            anunciador->anunciar(aQt(Palabras::cursor(false)));
    });
    connect(Espacio, &EspacioWidget::lecturaCursor, this, [this](const QString &lectura) {
        anunciador->anunciar(std::exchange(m_cursorRecien, false) ? aQt(Palabras::cursor(true)) + QStringLiteral(". ") + lectura
                                                                  : lectura);
    });

}
