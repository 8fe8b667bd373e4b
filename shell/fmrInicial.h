#pragma once

#include "Aleatorio.h"
#include "BotonComando.h"
#include "Inspeccion.h"
#include "Progreso.h"
#include "Superficie.h"
#include "TablaEstrellas.h"
#include "Zoom.h"

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>


class EspacioWidget;
class IconoCamara;
class ListaEstrellasWidget;
class SelectorCuenta;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The progress display as the computations set it. Every value and text is
// kept exactly; the widgets are painted at most once a screen frame and once
// at the end, which nobody can tell apart from painting every call.
class PantallaProgreso : public IndicadorProgreso
{
public:
    PantallaProgreso(QProgressBar *barra, QLineEdit *texto);

    void fijarMin(float v) override;
    void fijarMax(float v) override;
    void fijarValor(float v) override;
    void refrescarTexto() override;
    void fijarTexto(const QString &texto) override;

    // Brings the widgets up to date and paints them now.
    void volcar();

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    float Value() const { return m_valor; }
    QString Text() const { return m_texto; }

private:
    void quizaVolcar();

    QProgressBar *m_barra;
    QLineEdit *m_textoWidget;
    float m_min = 0, m_max = 100, m_valor = 0;
    QString m_texto;
    QElapsedTimer m_reloj;
    unsigned m_llamadas = 0;
};

// The program's window: the drawing surface on the left, the controls on the
// right, and the handlers of their events.
class fmrInicial : public QWidget
{
    Q_OBJECT

public:
    explicit fmrInicial(QWidget *parent = nullptr);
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

    // State that the handlers share.
    TablaEstrellas estrellas;
    std::int32_t contador = 0;
    GestoZoom gesto; // x1, y1, x2, y2 of the zoom gesture
    Superficie &superficie() { return m_superficie; }
    Aleatorio &azar() { return m_azar; }
    PantallaProgreso &progreso() { return *m_progreso; }

    // Controls, by their names.
    QLineEdit *txttanto;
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

    // The last run-time error or failure told to the user (for tests).
    QString ultimoMensaje() const { return m_ultimoMensaje; }
    // Tests replace the message box; by default it is shown without blocking.
    void setAvisador(std::function<void(const QString &)> f) { m_avisador = std::move(f); }

    static const QString kAviso;        // the warning's text
    static const QString kNombreFoto;   // "Img.bmp"

private:
    // Runs one handler's work; a run-time error stops that work, is told to
    // the user, and leaves the program running.
    template <typename F>
    void ejecutar(F &&trabajo);
    void avisar(const QString &mensaje);
    void crearControles();

    Superficie m_superficie;
    Aleatorio m_azar;
    PantallaProgreso *m_progreso = nullptr;
    QString m_ultimoMensaje;
    std::function<void(const QString &)> m_avisador;
};
