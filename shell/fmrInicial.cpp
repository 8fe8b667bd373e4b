// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmrInicial.h"

#include "Accesibles.h"
#include "Adelanto.h"
#include "CajaTexto.h"
#include "ColoresSistema.h"
#include "Conversiones.h"
#include "Cuentas.h"
#include "Descripcion.h"
#include "DibujarCampos.h"
#include "EspacioWidget.h"
#include "Fuentes.h"
#include "Herramienta.h"
#include "IconoCamara.h"
#include "IconoPrograma.h"
#include "Lectura.h"
#include "ListaEstrellasWidget.h"
#include "MapaGravitatorio.h"
#include "MensajeError.h"
#include "MotivoError.h"
#include "Palabras.h"
#include "PanelEtiquetas.h"
#include "PantallaProgreso.h"
#include "SelectorCuenta.h"
#include "TextoNumero.h"
#include "VentanaAyuda.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QIcon>
#include <QKeyEvent>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <utility>

// QT_TRANSLATE_NOOP only marks the text for the catalogue under the context fmrInicial; the
// pointer still holds the Spanish text, which is translated where it is shown.
const char *const fmrInicial::kAviso = QT_TRANSLATE_NOOP(
    "fmrInicial",
    "Si usas \"Dibujar Campos\" o \"Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar "
    "los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia");
// A relative name, so the picture is saved in the working folder.
const QString fmrInicial::kNombreFoto = QStringLiteral("Img.bmp");

namespace {
// Sizes below are given in twips; integer division by this value turns them into pixels.
constexpr int kTwips = Superficie::kTwipsPorPixel;
} // namespace

fmrInicial::fmrInicial(QWidget *parent) : fmrInicial(CampoInicial(), parent) {}

// Order matters here. The controls exist before the progress display is built on the bar and the
// text field. m_inicial is stored before Form_Load, which reads Combo1, takes m_inicial and runs
// through ejecutar, which needs m_progreso.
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
    crearAtajos();
    m_progreso = std::make_unique<PantallaProgreso>(ProgressBar1, txttanto);
    m_adelanto = std::make_unique<Herramienta::Adelanto>();
    m_inicial = inicial;
    // A star count from the command line selects its entry in the list. A table's row count is
    // typed into the field instead.
    if (inicial.estrellas || inicial.tabla) {
        if (inicial.estrellas)
            Combo1->setCurrentIndex(Combo1->findText(QString::number(*inicial.estrellas)));
        else if (inicial.tabla)
            Combo1->setEditText(QString::number(inicial.tabla->size()));
        const std::size_t cuenta = inicial.tabla ? inicial.tabla->size() : std::size_t(*inicial.estrellas);
        // The count is narrowed to std::int16_t, and the slow-run warning label shows only when
        // conAvisoDeTardanza accepts it.
        lblPizarra->setVisible(conAvisoDeTardanza(std::int16_t(cuenta)));
    }
    Form_Load();
}

fmrInicial::~fmrInicial() = default;

PantallaProgreso &fmrInicial::progreso()
{
    return *m_progreso;
}

// Every user action runs through this. The progress clock restarts and the work runs.
// ErrorEjecucion and out-of-memory become a warning; other exceptions pass through. Then the
// display settles, the drawing is scheduled, the space is described and the announcement is made,
// in that order.
template <typename F>
void fmrInicial::ejecutar(F &&trabajo)
{
    QString error;
    m_anuncio.clear();
    m_progreso->empezar();
    try {
        trabajo();
    } catch (const ErrorEjecucion &e) {
        error = aQt(mensajeError(e.tipo()));
    } catch (const std::bad_alloc &) {
        error = aQt(motivoError(ENOMEM));
    }
    if (!error.isEmpty()) {
        // A run stopped half-way leaves the bar at rest, as a finished one.
        m_progreso->fijarValor(0);
        avisar(tr("Error en tiempo de ejecución: %1").arg(error));
    }
    // Whatever happened, what was drawn is shown and the display is at rest,
    // all in one screen update.
    m_progreso->terminar();
    Espacio->update();
    describirEspacio();
    // A failure is told by its box, which a reader reads as an alert.
    if (error.isEmpty() && !m_anuncio.empty())
        anunciador->anunciar(aQt(m_anuncio));
    // Cleared so that an announcement never carries over into the next action.
    m_anuncio.clear();
}

// The last message is kept. When an m_avisador function is set it gets the message instead of a
// box. The box opens window-modal and deletes itself on close, so avisar returns at once.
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
    // The field the command line described is the first one only; without a
    // count of its own a field takes the selector's, seeded from the clock.
    CampoInicial campo = std::exchange(m_inicial, std::nullopt).value_or(CampoInicial());
    if (!campo.tabla && !campo.estrellas)
        campo.estrellas = Herramienta::NumEstrellas(Combo1->currentText().toStdString());
    ejecutar([&] {
        std::vector<std::string> entradas;
        // CargarCampo fills the surface, the stars, the random generator and the list's entries,
        // and returns the seed.
        m_semilla = Herramienta::CargarCampo(m_superficie, estrellas, m_azar, campo, entradas);
        m_nombreTabla = campo.nombreTabla;
        QStringList filas;
        filas.reserve(qsizetype(entradas.size()));
        for (const std::string &e : entradas)
            filas << aQt(e);
        lstaestellas->clear();
        lstaestellas->addItems(filas);
        // Each row read with its star's data.
        for (int k = 0; k < lstaestellas->count() && estrellas.ocupada(k); ++k)
            lstaestellas->item(k)->setData(Qt::AccessibleDescriptionRole, aQt(Palabras::estrella(estrellas[k], k)));
        describirPanel(-1);
        // A new field empties the zoom history and forgets what earlier drawings found.
        m_historial.vaciar();
        m_hayMapa = m_hayCampos = false;
        m_halladoMapa.clear(), m_halladoCampos.clear();
        anunciarAlTerminar(Palabras::campoNuevo(estrellas.cuenta(), m_semilla, m_nombreTabla));
    });
}

void fmrInicial::Combo1_Click()
{
    lblPizarra->hide();
    // The warning label is hidden first and shown again only when the new count calls for it.
    if (conAvisoDeTardanza(Herramienta::NumEstrellas(Combo1->currentText().toStdString())))
        lblPizarra->show();
    Form_Load();
}

void fmrInicial::cmdMapa_Click()
{
    ejecutar([this] {
        Herramienta::ExtremosMapa extremos;
        // A map replaces any drawn fields, so m_hayCampos is reset here. Fields drawn afterwards
        // leave m_hayMapa as it is.
        Herramienta::MapaGravitatorio(m_superficie, estrellas, contador, *m_progreso, m_camino, &extremos,
                                      m_adelanto.get());
        m_hayMapa = true;
        m_hayCampos = false;
        m_halladoMapa = Palabras::mapaDibujado(extremos, estrellas);
        m_halladoCampos.clear();
        anunciarAlTerminar(m_halladoMapa);
    });
}

void fmrInicial::cmdcampos_Click()
{
    ejecutar([this] {
        Herramienta::ResumenCampos resumen;
        Herramienta::DibujarCampos(m_superficie, estrellas, contador, *m_progreso, m_camino, &resumen,
                                   m_adelanto.get());
        m_halladoCampos = Palabras::camposDibujados(resumen);
        m_hayCampos = true;
        anunciarAlTerminar(m_halladoCampos);
    });
}

void fmrInicial::cmdMasiva_Click()
{
    ejecutar([this] {
        // The panel wraps the six labels and lives only for this call.
        PanelEtiquetas panel(lbldatos);
        Herramienta::BuscarMasiva(estrellas, panel, m_superficie);
        const int n = Herramienta::IndiceMasiva(estrellas);
        // A negative index means no star was found; then the panel and the announcement are left
        // alone.
        if (n >= 0) {
            describirPanel(n);
            anunciarAlTerminar(Palabras::estrellaMasiva(estrellas[n], n));
        }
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
        describirPanel(n);
        anunciarAlTerminar(Palabras::estrellaMarcada(n));
    });
}

void fmrInicial::Picture1_Click()
{
    ejecutar([this] {
        std::string error;
        // The plain relative name: the working folder's own name, whatever
        // its encoding, never has to be read.
        if (!m_superficie.guardarBmp(kNombreFoto.toStdString(), &error)) {
            // The failure is told in a box, and nothing is announced.
            avisar(tr("No se pudo guardar la fotografía \"%1\": %2").arg(kNombreFoto, aQt(error)));
            return;
        }
        // Where it went, for one who cannot look: the full path if the
        // working folder can still be named.
        std::error_code ec;
        // The error_code form does not throw. If the full path cannot be built, the relative name
        // is announced.
        const std::filesystem::path donde = std::filesystem::absolute(kNombreFoto.toStdString(), ec);
        anunciarAlTerminar(Palabras::guardado(Palabras::Guardado::Fotografia, ec ? kNombreFoto.toStdString() : donde.string()));
    });
}

void fmrInicial::Espacio_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    // The press only records the first corner; nothing is drawn until the release.
    gesto.presionar(X, Y);
}

void fmrInicial::Espacio_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    ejecutar([&] {
        // soltar tells whether the gesture gives a rectangle, and only then does the view change.
        // The lambda captures X and Y by reference, which is valid because it runs before this
        // method returns.
        if (gesto.soltar(X, Y)) {
            ampliarRecordando(gesto.x1, gesto.y1, gesto.x2, gesto.y2);
            anunciarAlTerminar(Palabras::vistaNueva(Palabras::CambioVista::Ampliada, m_superficie.escala()));
        }
    });
}

void fmrInicial::ampliarRecordando(float x1, float y1, float x2, float y2)
{
    const Escala antes = m_superficie.escala();
    Herramienta::Ampliar(m_superficie, estrellas, x1, y1, x2, y2);
    // The earlier view is recorded only after Ampliar returns, so a zoom that throws leaves no
    // entry in the history.
    m_historial.recordar(antes);
    m_hayMapa = m_hayCampos = false;
    m_halladoMapa.clear(), m_halladoCampos.clear();
}

void fmrInicial::zoomAtras()
{
    // With an empty history Escape does nothing at all: no run and no announcement.
    if (m_historial.vacio())
        return;
    ejecutar([this] {
        // sacar removes the last view. Restoring it through Ampliar records nothing, so repeated
        // Escapes walk further back.
        const HistorialVistas::Vista v = m_historial.sacar();
        Herramienta::Ampliar(m_superficie, estrellas, v.x1, v.y1, v.x2, v.y2);
        m_hayMapa = m_hayCampos = false;
        m_halladoMapa.clear(), m_halladoCampos.clear();
        anunciarAlTerminar(Palabras::vistaNueva(Palabras::CambioVista::Anterior, m_superficie.escala()));
    });
}

void fmrInicial::zoomAlCentro()
{
    // A click on the middle pixel of the surface.
    const QPointF centro = Espacio->mundoEnPixel(QPoint(Superficie::kAnchoPixels / 2, Superficie::kAltoPixels / 2));
    // Goes through the same press and release as a mouse click, so the gesture, the history and
    // the announcement apply as they would for a click.
    Espacio_MouseDown(Qt::NoButton, Qt::NoModifier, float(centro.x()), float(centro.y()));
    Espacio_MouseUp(Qt::NoButton, Qt::NoModifier, float(centro.x()), float(centro.y()));
}

void fmrInicial::desplazarVista(int dx, int dy)
{
    ejecutar([&] {
        const HistorialVistas::Vista v = vistaDesplazada(m_superficie.escala(), dx, dy);
        // A shift is recorded in the history like a zoom, so Escape undoes it.
        ampliarRecordando(v.x1, v.y1, v.x2, v.y2);
        anunciarAlTerminar(Palabras::vistaNueva(Palabras::CambioVista::Desplazada, m_superficie.escala()));
    });
}

void fmrInicial::describirEspacio()
{
    // Built from the count, the scale, what is drawn, the seed, the table name and what the
    // drawings found.
    Espacio->setAccessibleDescription(aQt(descripcionEspacio(estrellas.cuenta(), m_superficie.escala(),
                                                             {m_hayMapa, m_hayCampos}, m_semilla, m_nombreTabla,
                                                             Palabras::juntos(m_halladoMapa, m_halladoCampos))));
    // An open help window follows the field on show.
    if (m_ayuda)
        m_ayuda->fijarCampoActual(campoActual());
}

void fmrInicial::describirPanel(int estrella)
{
    // The panel is described only for an occupied star; otherwise it is described as empty.
    grupoDatos->setAccessibleDescription(
        aQt(estrella >= 0 && estrellas.ocupada(estrella) ? Palabras::panel(estrellas, estrella) : Palabras::panelVacio()));
}

void fmrInicial::keyPressEvent(QKeyEvent *event)
{
    // Escape reaches the window only when no control took it: an open
    // drop-down list or a message box, windows of their own, keep theirs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape with no modifiers goes back one view.
        zoomAtras();
        return;
    }
    // Every other key gets the base class's handling.
    QWidget::keyPressEvent(event);
}
