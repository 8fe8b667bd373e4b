#include "fmrInicial.h"

#include "BotonComando.h"
#include "ColoresSistema.h"
#include "DibujarCampos.h"
#include "EspacioWidget.h"
#include "ErrorEjecucion.h"
#include "Herramienta.h"
#include "IconoCamara.h"
#include "ListaEstrellasWidget.h"
#include "MapaGravitatorio.h"
#include "SelectorCuenta.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <new>

const QString fmrInicial::kAviso = QStringLiteral(
    "Si usas \"Dibujar Campos\" o \"Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar "
    "los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia");
const QString fmrInicial::kNombreFoto = QStringLiteral("Img.bmp");

namespace {

constexpr int kTwips = Superficie::kTwipsPorPixel;
constexpr int kPausaPantallaMs = 16; // about one screen frame

QRect enTwips(int left, int top, int width, int height)
{
    return QRect(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
}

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

void colorear(QWidget *w, const QColor &fondo, const QColor &texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Text boxes and lists paint their inside with the base colours.
void colorearCaja(QWidget *w, const QColor &fondo, const QColor &texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, texto);
    w->setPalette(p);
}

class PanelEtiquetas : public PanelDatos
{
public:
    explicit PanelEtiquetas(std::array<QLabel *, 6> &etiquetas) : m_etiquetas(etiquetas) {}
    void fijarCaption(int i, const QString &texto) override { m_etiquetas.at(std::size_t(i))->setText(texto); }
    void fijarColorFondo(int i, QRgb color) override
    {
        QLabel *l = m_etiquetas.at(std::size_t(i));
        colorear(l, QColor::fromRgb(color), l->palette().color(QPalette::WindowText));
    }

private:
    std::array<QLabel *, 6> &m_etiquetas;
};

} // namespace

// --- progress display --------------------------------------------------------

PantallaProgreso::PantallaProgreso(QProgressBar *barra, QLineEdit *texto)
    : m_barra(barra), m_textoWidget(texto)
{
    m_reloj.start();
}

void PantallaProgreso::fijarMin(float v) { m_min = v; }
void PantallaProgreso::fijarMax(float v) { m_max = v; }

void PantallaProgreso::fijarValor(float v)
{
    m_valor = v;
    quizaVolcar();
}

void PantallaProgreso::refrescarTexto()
{
    // The repaint shows the text as it stands; pacing it changes nothing a
    // person can see.
    quizaVolcar();
}

void PantallaProgreso::fijarTexto(const QString &texto)
{
    m_texto = texto;
}

void PantallaProgreso::quizaVolcar()
{
    // Reading the clock costs more than the rest of a report: look at it
    // every few reports only.
    if ((++m_llamadas & 63) == 0 && m_reloj.elapsed() >= kPausaPantallaMs)
        volcar();
}

void PantallaProgreso::volcar()
{
    m_reloj.restart();
    auto entero = [](float v) { return int(std::clamp(v, -2.0e9f, 2.0e9f)); };
    // Only what changed is set: each setting of the stock bar repaints it.
    if (m_barra->minimum() != entero(m_min) || m_barra->maximum() != entero(m_max))
        m_barra->setRange(entero(m_min), entero(m_max));
    if (m_barra->value() != entero(m_valor))
        m_barra->setValue(entero(m_valor));
    if (m_textoWidget->text() != m_texto)
        m_textoWidget->setText(m_texto);
    if (m_barra->isVisible())
        m_barra->repaint();
    if (m_textoWidget->isVisible())
        m_textoWidget->repaint();
}

// --- window ------------------------------------------------------------------

fmrInicial::fmrInicial(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Velmora 2"));
    setFixedSize(9915 / kTwips, 5070 / kTwips);
    setFont(fuenteSansSerif());
    colorear(this, ColoresSistema::textoTituloInactivo, ColoresSistema::textoSeleccionado);
    crearControles();
    m_progreso = new PantallaProgreso(ProgressBar1, txttanto);
    Form_Load();
}

fmrInicial::~fmrInicial()
{
    delete m_progreso;
}

void fmrInicial::crearControles()
{
    // In the window's definition order.
    txttanto = new QLineEdit(this);
    txttanto->setGeometry(enTwips(6480, 3480, 2055, 285));
    txttanto->setFrame(false);
    txttanto->setReadOnly(true); // a display: typing into it would only blur it
    txttanto->setFont(fuenteSansSerif(true));
    colorearCaja(txttanto, ColoresSistema::menu, ColoresSistema::textoVentana);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(enTwips(6480, 3840, 2055, 135));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    cmdMapa = new BotonComando(QStringLiteral("Mapa Gravitatorio"), this);
    cmdMapa->setGeometry(enTwips(6480, 1560, 1455, 255));
    cmdMapa->setToolTip(QStringLiteral("Muestra la intensidad de las cuencas gravitorias"));

    Picture1 = new IconoCamara(this);
    Picture1->setGeometry(enTwips(8040, 1080, 270, 270));
    Picture1->setToolTip(QStringLiteral("Tomar Fotografía"));
    colorear(Picture1, ColoresSistema::menu, ColoresSistema::textoVentana);

    cmdcampos = new BotonComando(QStringLiteral("Dibujar Campos"), this);
    cmdcampos->setGeometry(enTwips(6480, 1320, 1455, 255));
    cmdcampos->setToolTip(QStringLiteral("Dibuja los campos gravitatorios de los cuerpos"));

    Combo1 = new SelectorCuenta(this);
    Combo1->setGeometry(enTwips(9000, 720, 855, 315));
    Combo1->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"),
                      QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"),
                      QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("500")});
    Combo1->setCurrentIndex(4);

    lstaestellas = new ListaEstrellasWidget(this);
    lstaestellas->setGeometry(enTwips(8640, 1320, 1335, 3570));
    colorearCaja(lstaestellas, QColor(255, 224, 192), ColoresSistema::textoVentana);

    cmdMasiva = new BotonComando(QStringLiteral("Busc.-Masiva"), this);
    cmdMasiva->setGeometry(enTwips(6480, 1080, 1455, 255));
    cmdMasiva->setToolTip(QStringLiteral("Busca la Estrella más masiva"));

    Espacio = new EspacioWidget(m_superficie, this);
    Espacio->move(120 / kTwips, 0);

    lblPizarra = new QLabel(kAviso, this);
    lblPizarra->setGeometry(enTwips(6480, 1920, 2085, 1455));
    lblPizarra->setWordWrap(true);
    lblPizarra->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPizarra->setFrameStyle(QFrame::Box | QFrame::Plain);
    colorear(lblPizarra, QColor(0, 64, 0), ColoresSistema::resalte3D);
    lblPizarra->hide();

    struct Dato
    {
        int l, t, w, h;
        const char *texto;
    };
    // Index order; "Posición X:" and "Nº:" carry their accents.
    const Dato datos[6] = {
        {6360, 0, 1815, 255, "Posición X:"}, {8160, 0, 975, 255, "Y :"},
        {6360, 240, 2535, 495, "Masa"},      {9120, 0, 735, 255, "Color :"},
        {6360, 720, 2295, 255, "Velocidad :"}, {9000, 240, 855, 255, "Nº:"},
    };
    for (int i = 5; i >= 0; --i) {
        QLabel *l = new QLabel(QString::fromUtf8(datos[i].texto), this);
        l->setGeometry(enTwips(datos[i].l, datos[i].t, datos[i].w, datos[i].h));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setFont(fuenteSansSerif(true, true));
        colorear(l, QColor(255, 192, 128), ColoresSistema::textoVentana);
        lbldatos[std::size_t(i)] = l;
        if (i == 5) {
            Label2 = new QLabel(QStringLiteral("Nº Estrellas"), this);
            Label2->setGeometry(enTwips(9000, 480, 855, 255));
            Label2->setFont(fuenteSansSerif(false, false, true));
            Label2->setWordWrap(true);
            Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QPalette p = Label2->palette();
            p.setColor(QPalette::WindowText, ColoresSistema::fondoSeleccionado);
            Label2->setPalette(p);
        }
        if (i == 1) {
            Label1 = new QLabel(QStringLiteral("Seleccionar Estrella"), this);
            Label1->setGeometry(enTwips(8520, 1080, 1395, 195));
            Label1->setWordWrap(true);
            Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QPalette p = Label1->palette();
            p.setColor(QPalette::WindowText, ColoresSistema::textoVentana);
            Label1->setPalette(p);
        }
    }
    lbldatos[2]->setToolTip(QStringLiteral("\"Masa de Sol \" ~=  1.99E+30"));

    // Focus order follows the tab indexes of the controls that take focus.
    Espacio->setFocusPolicy(Qt::NoFocus);
    Picture1->setFocusPolicy(Qt::NoFocus);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);
    setTabOrder(cmdMasiva, lstaestellas);
    setTabOrder(lstaestellas, Combo1);
    setTabOrder(Combo1, cmdcampos);
    setTabOrder(cmdcampos, cmdMapa);
    setTabOrder(cmdMapa, txttanto);
    // The window opens with the focus on the lowest tab index that takes it.
    cmdMasiva->setFocus(Qt::OtherFocusReason);

    // The events the program handles; no other.
    connect(Combo1, &SelectorCuenta::Click, this, [this] { Combo1_Click(); });
    connect(cmdMapa, &QPushButton::clicked, this, [this] { cmdMapa_Click(); });
    connect(cmdcampos, &QPushButton::clicked, this, [this] { cmdcampos_Click(); });
    connect(cmdMasiva, &QPushButton::clicked, this, [this] { cmdMasiva_Click(); });
    connect(lstaestellas, &ListaEstrellasWidget::Click, this, [this] { lstaestellas_Click(); });
    connect(Picture1, &IconoCamara::clicked, this, [this] { Picture1_Click(); });
    connect(Espacio, &EspacioWidget::MouseDown, this, &fmrInicial::Espacio_MouseDown);
    connect(Espacio, &EspacioWidget::MouseUp, this, &fmrInicial::Espacio_MouseUp);
}

template <typename F>
void fmrInicial::ejecutar(F &&trabajo)
{
    try {
        trabajo();
    } catch (const ErrorEjecucion &e) {
        avisar(QStringLiteral("Error en tiempo de ejecución: ") + e.mensaje());
    } catch (const std::bad_alloc &) {
        avisar(QStringLiteral("Error en tiempo de ejecución: memoria insuficiente"));
    }
    // Whatever happened, what was drawn is shown and the display is at rest.
    m_progreso->volcar();
    Espacio->update();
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
    ejecutar([this] {
        m_azar.sembrarDelReloj();
        const int n = Herramienta::NumEstrellas(Combo1->currentText());
        estrellas.redimensionar(n);
        QStringList entradas;
        Herramienta::Reiniciar(m_superficie, estrellas, m_azar, entradas);
        lstaestellas->clear();
        lstaestellas->addItems(entradas);
    });
}

void fmrInicial::Combo1_Click()
{
    lblPizarra->hide();
    if (Herramienta::NumEstrellas(Combo1->currentText()) >= 100)
        lblPizarra->show();
    Form_Load();
}

void fmrInicial::cmdMapa_Click()
{
    ejecutar([this] { Herramienta::MapaGravitatorio(m_superficie, estrellas, contador, *m_progreso); });
}

void fmrInicial::cmdcampos_Click()
{
    ejecutar([this] { Herramienta::DibujarCampos(m_superficie, estrellas, contador, *m_progreso); });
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
        QString error;
        // The plain relative name: the working folder's own name, whatever
        // its encoding, never has to be read.
        if (!m_superficie.guardarBmp(kNombreFoto, &error))
            avisar(QStringLiteral("No se pudo guardar la fotografía \"%1\": %2").arg(kNombreFoto, error));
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
            Herramienta::Ampliar(m_superficie, estrellas, gesto.x1, gesto.y1, gesto.x2, gesto.y2);
    });
}
