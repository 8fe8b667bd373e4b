// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmrInicial.h"

#include "CajaTexto.h"
#include "ColoresSistema.h"
#include "Conversiones.h"
#include "Cuentas.h"
#include "DibujarCampos.h"
#include "EspacioWidget.h"
#include "Herramienta.h"
#include "IconoCamara.h"
#include "IconoPrograma.h"
#include "Lectura.h"
#include "ListaEstrellasWidget.h"
#include "MapaGravitatorio.h"
#include "MensajeError.h"
#include "PanelEtiquetas.h"
#include "PantallaProgreso.h"
#include "SelectorCuenta.h"
#include "TextoNumero.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QIcon>
#include <QKeyEvent>
#include <algorithm>
#include <new>
#include <utility>

const QString fmrInicial::kAviso = QStringLiteral(
    "Si usas \"Dibujar Campos\" o \"Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar "
    "los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia");
const QString fmrInicial::kNombreFoto = QStringLiteral("Img.bmp");

namespace {

constexpr int kTwips = Superficie::kTwipsPorPixel;

// "MS Sans Serif" 8.25 pt stands in as Liberation Sans of 10 pixels: a wider
// face, so one pixel smaller keeps every caption inside its box.
QFont fuenteSansSerif(bool negrita = false, bool cursiva = false, bool subrayada = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayada);
    return f;
}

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

fmrInicial::fmrInicial(QWidget *parent) : fmrInicial(CampoInicial(), parent) {}

fmrInicial::fmrInicial(const CampoInicial &inicial, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Velmora 2"));
    QIcon icono;
    for (int lado : {16, 24, 32, 48, 64, 128, 256})
        icono.addPixmap(QPixmap::fromImage(iconoPrograma(lado)));
    setWindowIcon(icono);
    setFixedSize(9915 / kTwips, 5070 / kTwips);
    setFont(fuenteSansSerif());
    colorear(this, ColoresSistema::textoTituloInactivo, ColoresSistema::textoSeleccionado);
    crearControles();
    m_progreso = std::make_unique<PantallaProgreso>(ProgressBar1, txttanto);
    m_inicial = inicial;
    if (inicial.estrellas || inicial.tabla) {
        if (inicial.estrellas)
            Combo1->setCurrentIndex(Combo1->findText(QString::number(*inicial.estrellas)));
        else if (inicial.tabla)
            Combo1->setEditText(QString::number(inicial.tabla->size()));
        lblPizarra->setVisible(inicial.tabla ? inicial.tabla->size() >= 100 : *inicial.estrellas >= 100);
    }
    Form_Load();
}

fmrInicial::~fmrInicial() = default;

PantallaProgreso &fmrInicial::progreso()
{
    return *m_progreso;
}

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

    cmdMapa = new BotonComando(QStringLiteral("Mapa Gravitatorio"), this);
    cmdMapa->setToolTip(QStringLiteral("Muestra la intensidad de las cuencas gravitorias"));

    Picture1 = new IconoCamara(this);
    Picture1->setToolTip(QStringLiteral("Tomar Fotografía"));
    colorear(Picture1, ColoresSistema::menu, ColoresSistema::textoVentana);

    cmdcampos = new BotonComando(QStringLiteral("Dibujar Campos"), this);
    cmdcampos->setToolTip(QStringLiteral("Dibuja los campos gravitatorios de los cuerpos"));

    Combo1 = new SelectorCuenta(this);
    for (const Cuenta &c : kCuentas)
        Combo1->addItem(QString::fromLatin1(c.texto));
    Combo1->setCurrentIndex(kCuentaInicial);

    lstaestellas = new ListaEstrellasWidget(this);
    colorearCaja(lstaestellas, QColor(255, 224, 192), ColoresSistema::textoVentana);

    cmdMasiva = new BotonComando(QStringLiteral("Busc.-Masiva"), this);
    cmdMasiva->setToolTip(QStringLiteral("Busca la Estrella más masiva"));

    Espacio = new EspacioWidget(m_superficie, this);

    lblPizarra = etiqueta(kAviso, this);
    lblPizarra->setFrameStyle(QFrame::Box | QFrame::Plain);
    colorear(lblPizarra, QColor(0, 64, 0), ColoresSistema::resalte3D);
    lblPizarra->hide();

    // The data labels, in index order; "Posición X:" and "Nº:" carry accents.
    const char *const textosDatos[6] = {"Posición X:", "Y :", "Masa", "Color :", "Velocidad :", "Nº:"};
    auto dato = [&](int i) {
        QLabel *l = etiqueta(QString::fromUtf8(textosDatos[i]), this);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setFont(fuenteSansSerif(true, true));
        colorear(l, QColor(255, 192, 128), ColoresSistema::textoVentana);
        lbldatos[std::size_t(i)] = l;
    };
    dato(5);
    Label2 = etiqueta(QStringLiteral("Nº Estrellas"), this);
    Label2->setFont(fuenteSansSerif(false, false, true));
    QPalette p2 = Label2->palette();
    p2.setColor(QPalette::WindowText, ColoresSistema::fondoSeleccionado);
    Label2->setPalette(p2);
    for (int i : {4, 3, 2, 1})
        dato(i);
    Label1 = etiqueta(QStringLiteral("Seleccionar Estrella"), this);
    QPalette p1 = Label1->palette();
    p1.setColor(QPalette::WindowText, ColoresSistema::textoVentana);
    Label1->setPalette(p1);
    dato(0);
    lbldatos[2]->setToolTip(QStringLiteral("\"Masa de Sol \" ~=  1.99E+30"));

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

    // What a screen reader says of the controls whose look says it.
    lstaestellas->setAccessibleName(QStringLiteral("Seleccionar Estrella"));
    Label2->setBuddy(Combo1);
    Combo1->setAccessibleName(QStringLiteral("Nº Estrellas"));
    ProgressBar1->setAccessibleName(QStringLiteral("Progreso del cálculo"));
    txttanto->setAccessibleName(QStringLiteral("Porcentaje realizado"));
    Espacio->setAccessibleName(QStringLiteral("Espacio"));
    Espacio->setLectura([this](float x, float y) { return textoLectura(estrellas, x, y); });

    // The events the program handles; no other.
    connect(Combo1, &SelectorCuenta::Click, this, [this] { Combo1_Click(); });
    connect(cmdMapa, &QPushButton::clicked, this, [this] { cmdMapa_Click(); });
    connect(cmdcampos, &QPushButton::clicked, this, [this] { cmdcampos_Click(); });
    connect(cmdMasiva, &QPushButton::clicked, this, [this] { cmdMasiva_Click(); });
    connect(lstaestellas, &ListaEstrellasWidget::Click, this, [this] { lstaestellas_Click(); });
    connect(Picture1, &IconoCamara::clicked, this, [this] { Picture1_Click(); });
    connect(Espacio, &EspacioWidget::MouseDown, this, &fmrInicial::Espacio_MouseDown);
    connect(Espacio, &EspacioWidget::MouseUp, this, &fmrInicial::Espacio_MouseUp);
    // And the keys.
    connect(Espacio, &EspacioWidget::pideZoomAlCentro, this, &fmrInicial::zoomAlCentro);
    connect(Espacio, &EspacioWidget::desplazar, this, &fmrInicial::desplazarVista);

}

template <typename F>
void fmrInicial::ejecutar(F &&trabajo)
{
    QString error;
    try {
        trabajo();
    } catch (const ErrorEjecucion &e) {
        error = aQt(mensajeError(e.tipo()));
    } catch (const std::bad_alloc &) {
        error = QStringLiteral("memoria insuficiente");
    }
    if (!error.isEmpty()) {
        // A run stopped half-way leaves the bar at rest, as a finished one.
        m_progreso->fijarValor(0);
        avisar(QStringLiteral("Error en tiempo de ejecución: ") + error);
    }
    // Whatever happened, what was drawn is shown and the display is at rest.
    m_progreso->volcar();
    Espacio->update();
    describirEspacio();
}

void fmrInicial::avisar(const QString &mensaje)
{
    m_ultimoMensaje = mensaje;
    if (m_avisador) {
        m_avisador(mensaje);
        return;
    }
    auto *caja = new QMessageBox(QMessageBox::Warning, windowTitle(), mensaje, QMessageBox::Ok, this);
    caja->setAttribute(Qt::WA_DeleteOnClose);
    caja->open();
}

void fmrInicial::Form_Load()
{
    // The field the command line described is the first one only.
    const std::optional<CampoInicial> inicial = std::exchange(m_inicial, std::nullopt);
    ejecutar([&] {
        // Without a description: the selector's count, seeded from the clock.
        std::vector<std::string> entradas;
        Herramienta::CargarCampo(m_superficie, estrellas, m_azar, inicial.value_or(CampoInicial()), entradas,
                                 Herramienta::NumEstrellas(Combo1->currentText().toStdString()));
        QStringList filas;
        filas.reserve(qsizetype(entradas.size()));
        for (const std::string &e : entradas)
            filas << aQt(e);
        lstaestellas->clear();
        lstaestellas->addItems(filas);
        m_historial.vaciar();
        m_hayMapa = m_hayCampos = false;
    });
}

void fmrInicial::Combo1_Click()
{
    lblPizarra->hide();
    if (Herramienta::NumEstrellas(Combo1->currentText().toStdString()) >= 100)
        lblPizarra->show();
    Form_Load();
}

void fmrInicial::cmdMapa_Click()
{
    ejecutar([this] {
        Herramienta::MapaGravitatorio(m_superficie, estrellas, contador, *m_progreso, m_camino);
        m_hayMapa = true;
        m_hayCampos = false;
    });
}

void fmrInicial::cmdcampos_Click()
{
    ejecutar([this] {
        Herramienta::DibujarCampos(m_superficie, estrellas, contador, *m_progreso, m_camino);
        m_hayCampos = true;
    });
}

void fmrInicial::cmdMasiva_Click()
{
    ejecutar([this] {
        PanelEtiquetas panel(lbldatos);
        Herramienta::BuscarMasiva(estrellas, panel, m_superficie);
    });
}

void fmrInicial::lstaestellas_Click()
{
    ejecutar([this] {
        const int n = lstaestellas->ListIndex();
        // No row selected: there is no star to show.
        if (n < 0 || !estrellas.ocupada(n))
            return;
        PanelEtiquetas panel(lbldatos);
        Herramienta::MostrarDatos(estrellas, std::int16_t(n), panel);
        Herramienta::MarcarEstrella(estrellas, std::int16_t(n), m_superficie);
    });
}

void fmrInicial::Picture1_Click()
{
    ejecutar([this] {
        std::string error;
        // The plain relative name: the working folder's own name, whatever
        // its encoding, never has to be read.
        if (!m_superficie.guardarBmp(kNombreFoto.toStdString(), &error))
            avisar(QStringLiteral("No se pudo guardar la fotografía \"%1\": %2").arg(kNombreFoto, aQt(error)));
    });
}

void fmrInicial::Espacio_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    gesto.presionar(X, Y);
}

void fmrInicial::Espacio_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    ejecutar([&] {
        if (gesto.soltar(X, Y))
            ampliarRecordando(gesto.x1, gesto.y1, gesto.x2, gesto.y2);
    });
}

void fmrInicial::ampliarRecordando(float x1, float y1, float x2, float y2)
{
    const Escala antes = m_superficie.escala();
    Herramienta::Ampliar(m_superficie, estrellas, x1, y1, x2, y2);
    m_historial.recordar(antes);
    m_hayMapa = m_hayCampos = false;
}

void fmrInicial::zoomAtras()
{
    if (m_historial.vacio())
        return;
    ejecutar([this] {
        const HistorialVistas::Vista v = m_historial.sacar();
        Herramienta::Ampliar(m_superficie, estrellas, v.x1, v.y1, v.x2, v.y2);
        m_hayMapa = m_hayCampos = false;
    });
}

void fmrInicial::zoomAlCentro()
{
    // A click on the middle pixel of the surface.
    const QPointF centro = Espacio->mundoEnPixel(QPoint(Superficie::kAnchoPixels / 2, Superficie::kAltoPixels / 2));
    Espacio_MouseDown(Qt::NoButton, Qt::NoModifier, float(centro.x()), float(centro.y()));
    Espacio_MouseUp(Qt::NoButton, Qt::NoModifier, float(centro.x()), float(centro.y()));
}

void fmrInicial::desplazarVista(int dx, int dy)
{
    ejecutar([&] {
        const HistorialVistas::Vista v = vistaDesplazada(m_superficie.escala(), dx, dy);
        ampliarRecordando(v.x1, v.y1, v.x2, v.y2);
    });
}

void fmrInicial::describirEspacio()
{
    const Escala &e = m_superficie.escala();
    QString que = QStringLiteral("estrellas y ejes");
    if (m_hayMapa && m_hayCampos)
        que = QStringLiteral("el mapa gravitatorio y los campos");
    else if (m_hayMapa)
        que = QStringLiteral("el mapa gravitatorio");
    else if (m_hayCampos)
        que = QStringLiteral("los campos sobre las estrellas");
    Espacio->setAccessibleDescription(QStringLiteral("%1 estrellas; vista de x %2 a %3 y de y %4 a %5; muestra %6")
                                          .arg(estrellas.cuenta())
                                          .arg(aQt(textoSingle(e.left())), aQt(textoSingle(e.right())),
                                               aQt(textoSingle(e.bottom())), aQt(textoSingle(e.top())), que));
}

void fmrInicial::keyPressEvent(QKeyEvent *event)
{
    // Escape reaches the window only when no control took it: an open
    // drop-down list or a message box, windows of their own, keep theirs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        zoomAtras();
        return;
    }
    QWidget::keyPressEvent(event);
}
