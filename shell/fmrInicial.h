// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Campo.h"
#include "CampoInicial.h"
#include "BotonComando.h"
#include "CajaTexto.h"
#include "Inspeccion.h"
#include "PantallaProgreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Zoom.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>


namespace Herramienta {
class Adelanto;
}
class Anunciador;
class EspacioWidget;
class GrupoDatos;
class PantallaProgreso;
class IconoCamara;
class ListaEstrellasWidget;
class SelectorCuenta;
class VentanaAyuda;
class QLabel;

class QProgressBar;
class QPushButton;

// The program's window: the drawing surface on the left, the controls on the
// right, and the handlers of their events.
class fmrInicial : public QWidget
{
    Q_OBJECT

public:
    explicit fmrInicial(QWidget *parent = nullptr);
    // Opens with the first field the command line describes: a count chosen
    // (and the warning shown from 100 on, as after a choice), a fixed seed,
    // or the stars of a table. Later choices of a count make random fields.
    explicit fmrInicial(const CampoInicial &inicial, QWidget *parent = nullptr);
    ~fmrInicial() override;

    // Handlers, named after their control and event.
    void Form_Load();
    void Combo1_Click();
    void cmdMapa_Click();
    void cmdcampos_Click();
    void cmdMasiva_Click();
    void lstaestellas_Click();
    void Picture1_Click();
    void Espacio_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void Espacio_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);

    // Beyond the mouse: back to the view before the last zoom (Escape), a
    // click zoom at the centre of the view (Enter or + on the surface), the
    // view moved by a quarter (the arrows on the surface).
    void zoomAtras();
    void zoomAlCentro();
    void desplazarVista(int dx, int dy);
    const HistorialVistas &historial() const { return m_historial; }

    // State that the handlers share.
    TablaEstrellas estrellas;
    std::int32_t contador = 0;
    GestoZoom gesto; // x1, y1, x2, y2 of the zoom gesture
    Superficie &superficie() { return m_superficie; }
    Aleatorio &azar() { return m_azar; }
    PantallaProgreso &progreso();

    // Controls, by their names.
    CajaTexto *txttanto;
    QProgressBar *ProgressBar1;
    BotonComando *cmdMapa;
    IconoCamara *Picture1;
    BotonComando *cmdcampos;
    SelectorCuenta *Combo1;
    ListaEstrellasWidget *lstaestellas;
    BotonComando *cmdMasiva;
    EspacioWidget *Espacio;
    QLabel *lblPizarra;
    std::array<QLabel *, 6> lbldatos;
    QLabel *Label2;
    QLabel *Label1;
    // For a screen reader: the data labels as one group after the list, and
    // what the window says unasked after every action.
    GrupoDatos *grupoDatos;
    Anunciador *anunciador;

    // The computation the analyses use: the fast one, or the plain
    // reference (for measurements); both give the same pictures.
    void fijarCamino(Camino camino) { m_camino = camino; }

    // The field's own files and the help, by the keys every desktop program
    // has (none of them is a control of the described window).
    void abrirTabla();      // Ctrl+O
    void guardarTabla();    // Ctrl+S
    void guardarDibujo();   // Ctrl+Shift+S
    void copiarDibujo();    // Ctrl+C
    void mostrarAyuda();    // F1
    void mostrarAcercaDe(); // Shift+F1
    // The field on show in words, and how to make it again.
    QString campoActual() const;
    std::optional<std::uint64_t> semilla() const { return m_semilla; }
    VentanaAyuda *ayuda() const;
    // Tests answer the file dialogs in a person's place: (open or save,
    // title, suggested name, filter) to a path, empty for "cancel".
    enum class Dialogo { Abrir, Guardar };
    using PreguntaArchivo = std::function<QString(Dialogo, const QString &, const QString &, const QString &)>;
    void fijarPreguntaArchivo(PreguntaArchivo f) { m_preguntaArchivo = std::move(f); }

    // The last run-time error or failure told to the user (for tests).
    QString ultimoMensaje() const { return m_ultimoMensaje; }
    // Tests replace the message box; by default it is shown without blocking.
    void fijarAvisador(std::function<void(const QString &)> f) { m_avisador = std::move(f); }

    static const char *const kAviso;    // the warning's text, as written (tr() gives it in the user's language)
    static const QString kNombreFoto;   // "Img.bmp"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Runs one handler's work; a run-time error stops that work, is told to
    // the user, and leaves the program running.
    template <typename F>
    void ejecutar(F &&trabajo);
    void avisar(const QString &mensaje);
    void crearControles();
    void crearAtajos();
    QString preguntarArchivo(Dialogo tipo, const QString &titulo, const QString &nombre, const QString &filtro);
    void ampliarRecordando(float x1, float y1, float x2, float y2);
    void describirEspacio();
    void describirPanel(int estrella);
    // Said once the handler's work is done, unless it failed.
    void anunciarAlTerminar(std::string texto) { m_anuncio = std::move(texto); }

    Superficie m_superficie;
    Camino m_camino = Camino::Rapido;
    std::optional<CampoInicial> m_inicial; // until the first load
    HistorialVistas m_historial;
    bool m_hayMapa = false, m_hayCampos = false; // what the surface shows
    std::string m_halladoMapa, m_halladoCampos;  // what the analyses on show found, in words
    std::string m_anuncio;
    bool m_cursorRecien = false; // the keyboard's cursor just switched on
    Aleatorio m_azar;
    std::unique_ptr<PantallaProgreso> m_progreso;
    // The map's or the regions' figures, worked out while their button is
    // held down.
    std::unique_ptr<Herramienta::Adelanto> m_adelanto;
    QString m_ultimoMensaje;
    std::optional<std::uint64_t> m_semilla; // of the field on show, if random
    std::string m_nombreTabla;              // of the field on show, if from a table
    QPointer<VentanaAyuda> m_ayuda;
    PreguntaArchivo m_preguntaArchivo;
    std::function<void(const QString &)> m_avisador;
};
