// SPDX-License-Identifier: GPL-3.0-or-later
// The axis numbers the engine draws from its table of masks are the
// toolkit's own drawing of them, pixel for pixel, wherever they land and
// whatever lies beneath; the table is what the generator makes today (a new
// font or toolkit that draws them otherwise fails here); a text the table
// lacks is a run-time error, never a blank.
#include "ErrorEjecucion.h"
#include "GlifosEjes.h"
#include "Herramienta.h"
#include "ImagenQt.h"
#include "Superficie.h"
#include "TextoNumero.h"
#include "TextoQt.h"

#include <QtTest>
#include <random>
#include <set>

namespace {

// A surface whose world coordinates are its pixels' (the centre of pixel
// (c, r) is (c + 0.5, r + 0.5)), over the given background.
Superficie enPixeles(const Imagen &fondo)
{
    Superficie s;
    s.Scale(0, 0, Superficie::kAnchoPixels, Superficie::kAltoPixels);
    std::vector<float> xs, ys;
    for (int c = 0; c < fondo.ancho; ++c)
        xs.push_back(float(c) + 0.5f);
    for (int r = 0; r < fondo.alto; ++r)
        ys.push_back(float(r) + 0.5f);
    std::vector<Color> colores; // column by column, as the grid goes
    for (int c = 0; c < fondo.ancho; ++c)
        for (int r = 0; r < fondo.alto; ++r)
            colores.push_back(fondo.pixel(c, r));
    s.PSetRejilla(xs, ys, colores.data());
    Q_ASSERT(s.Image() == fondo);
    return s;
}

Imagen fondo(int cual)
{
    Imagen img(Superficie::kAnchoPixels, Superficie::kAltoPixels, colorDe(0, 0, 0));
    if (cual == 1)
        img.llenar(colorDe(255, 255, 255));
    if (cual == 2) { // anything: stars, axes, greys, regions
        std::mt19937 azar(5);
        for (Color &p : img.pixeles)
            p = 0xFF000000u | (azar() & 0xFFFFFF);
    }
    return img;
}

std::vector<float> valoresDeLasMarcas()
{
    const std::vector<float> todas = Herramienta::marcasEjes(Superficie().Width());
    std::set<float> distintos(todas.begin(), todas.end());
    return {distintos.begin(), distintos.end()};
}

} // namespace

class TstGlifos : public QObject
{
    Q_OBJECT

private slots:
    // Every number the axes print, at places inside, across every edge and
    // beyond the corners, over three backgrounds.
    void comoLoDibujaQt()
    {
        std::vector<int> columnas, filas;
        for (int c = -25; c <= Superficie::kAnchoPixels + 3; c += 7)
            columnas.push_back(c);
        for (int r = -12; r <= Superficie::kAltoPixels + 3; r += 5)
            filas.push_back(r);
        for (int cual : {0, 1, 2})
            for (float v : valoresDeLasMarcas()) {
                Superficie motor = enPixeles(fondo(cual));
                motor.fijarFontName({});
                motor.fijarFontSize(6);
                QImage qt = comoQImage(motor.Image());
                for (int c : columnas)
                    for (int r : filas) {
                        motor.PSet(float(c) + 0.5f, float(r) + 0.5f, motor.Image().contiene(c, r)
                                                                         ? motor.Image().pixel(c, r)
                                                                         : colorDe(0, 0, 0));
                        motor.Print(v);
                        escribirConQt(qt, c, r, QString::fromStdString(textoPrint(v)), 6, qRgb(255, 255, 255));
                    }
                QVERIFY2(comoQImage(motor.Image()) == qt, textoPrint(v).c_str());
            }
    }

    // The committed table is the generator's output.
    void tablaAlDia()
    {
        QProcess generador;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        generador.setProcessEnvironment(env);
        generador.start(GENERAR_GLIFOS, {});
        QVERIFY(generador.waitForFinished(30000));
        QCOMPARE(generador.exitCode(), 0);
        QFile tabla(GLIFOS_EJES);
        QVERIFY(tabla.open(QIODevice::ReadOnly));
        QCOMPARE(generador.readAllStandardOutput(), tabla.readAll());
    }

    // Only what the table holds can be drawn, and only in its face and size.
    void fueraDeLaTablaEsUnError()
    {
        Superficie s;
        s.fijarFontSize(6);
        for (double v : {7.0, 999.0, 4000.0, -0.5}) {
            QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, s.Print(v));
            try {
                s.Print(v);
            } catch (const ErrorEjecucion &e) {
                QCOMPARE(e.tipo(), ErrorEjecucion::LlamadaNoValida);
            }
        }
        s.fijarFontSize(8.25);
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, s.Print(1000));
        s.fijarFontSize(6);
        s.fijarFontName("Arial");
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, s.Print(1000));
        s.fijarFontName(std::string(kCaraGlifos));
        s.Print(1000);
        s.fijarFontName({});
        s.Print(-0.0); // " 0", no sign
        QCOMPARE(textoPrint(-0.0), std::string(" 0"));
    }
};

QTEST_MAIN(TstGlifos)
#include "tst_glifos.moc"
