// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bmp.h"
#include "Escala.h"
#include "FijosSuperficie.h"
#include "ImagenQt.h"
#include "GuardadoSeguro.h"
#include "Paleta.h"
#include "Superficie.h"

#include <QtTest>
#include <cerrno>
#include <cmath>
#include <memory>
#include <random>

// A device that accepts only the first `limite` bytes, then fails.
class TstSuperficie : public QObject
{
    Q_OBJECT

private slots:
    // A check that fails leaves no failure simulated for the next test.
    void cleanup() { simularFalloEscritura(std::nullopt, 0); }

    // Each row is traced through the reset view, where 6255 by 5055 world units span 417 by 337
    // pixels, so a pixel is 15 units wide and tall and y grows upward. For x = 0: (0 + 3127.5) /
    // 15 = 208.5, and the floor gives column 208. For y = 0: (2527.5 − 0) / 15 = 168.5, which
    // gives row 168.
    void escala_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("fila");
        // Reset view: 15 world units a pixel, y up.
        QTest::addRow("esquina superior izquierda") << -3127.5f << 2527.5f << 0 << 0;
        QTest::addRow("centro") << 0.0f << 0.0f << 208 << 168;
        QTest::addRow("ultimo pixel") << 3127.4f << -2527.4f << 416 << 336;
        QTest::addRow("borde derecho fuera") << 3127.5f << 0.0f << 417 << 168;
        // Half a unit past the left edge gives −0.5 / 15 ≈ −0.03. The floor of that is −1, not 0,
        // so a point just outside never lands in the edge pixel. The same holds for half a unit
        // above the top.
        QTest::addRow("medio punto a la izquierda") << -3128.0f << 0.0f << -1 << 168;
        QTest::addRow("medio punto arriba") << 0.0f << 2528.0f << 208 << -1;
        QTest::addRow("borde inferior fuera") << 0.0f << -2527.5f << 208 << 337;
    }
    void escala()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, col);
        QFETCH(int, fila);
        // The arguments are left, top, right and bottom in world units, then the picture's width
        // and height in pixels.
        const Escala e(-3127.5f, 2527.5f, 3127.5f, -2527.5f, 417, 337);
        QCOMPARE(e.columna(x), col);
        QCOMPARE(e.fila(y), fila);
    }

    // The pixel of a point is floor((x - left) * k) in doubles, as the
    // library's floor gives it, for points anywhere and views of any size.
    void escalaComoElSuelo()
    {
        // A fixed seed makes the 20000 random views and points the same on every run.
        std::mt19937 motor(3);
        // The view width is a power of two of either sign, so tiny, huge and mirrored views are
        // all tried. The exponent is truncated by int(), so it stays roughly within ±29.
        std::uniform_real_distribution<float> lado(-1e6f, 1e6f), exponente(-30, 30);
        // The reference sends floors below −1e9, and a NaN (for which !(f > -1e9) holds), to −1.
        // It sends floors above 1e9 to n. So a point far outside must land one pixel past the
        // nearest edge instead of overflowing.
        auto referencia = [](float v, float a, double k, int n) -> long long {
            const double f = std::floor((double(v) - double(a)) * k);
            if (!(f > -1e9))
                return -1;
            if (f > 1e9)
                return n;
            return static_cast<long long>(f);
        };
        for (int i = 0; i < 20000; ++i) {
            const float l = lado(motor), t = lado(motor);
            const float w = std::ldexp(1.0f, int(exponente(motor))) * (motor() % 2 ? 1 : -1);
            const Escala e(l, t, l + w, t - w, 417, 337);
            // motor() % 2001 − 500 runs from −500 to 1500, so x lies between −0.5w and 1.5w of the
            // left edge. About half the points fall outside the view.
            const float x = l + w * (float(motor() % 2001) - 500) / 1000;
            const float y = t - w * (float(motor() % 2001) - 500) / 1000;
            // The scale factor uses l + w as rounded to float, because that is the right edge the
            // Escala was given, not the exact l + w.
            QCOMPARE(e.columna(x), referencia(x, l, 417 / (double(l + w) - double(l)), 417));
            QCOMPARE(e.fila(y), referencia(y, t, 337 / (double(t - w) - double(t)), 337));
        }
    }

    // Only pixels 0 to 336 are checked in both directions, since the picture is 337 rows high. The
    // views are the reset view, one mirrored on both axes, and one half a unit wide where a pixel
    // is about 0.0012 units.
    void escalaIdaYVuelta()
    {
        // The pointer's world point maps back to its own pixel, mirrored too.
        const Escala vistas[] = {Escala(-3127.5f, 2527.5f, 3127.5f, -2527.5f, 417, 337),
                                 Escala(500, -10, -500, 990, 417, 337),
                                 Escala(-0.25f, 0.25f, 0.25f, -0.25f, 417, 337)};
        for (const Escala &e : vistas) {
            for (int p = 0; p < 337; ++p) {
                QCOMPARE(e.columna(e.mundoX(p)), p);
                QCOMPARE(e.fila(e.mundoY(p)), p);
            }
        }
    }

    void psetFueraNoCambiaNada()
    {
        Superficie s;
        vistaInicial(s);
        const Imagen antes = s.Image();
        // 3128 is half a unit past the right edge: (3128 + 3127.5) / 15 ≈ 417.03, column 417,
        // outside. −2528 likewise gives row 337. 1e30 tests the clamping of far points.
        s.PSet(3128, 0, colorDe(255, 255, 255));
        s.PSet(0, -2528, colorDe(255, 255, 255));
        s.PSet(1e30f, -1e30f, colorDe(255, 255, 255));
        QCOMPARE(s.Image(), antes);
        s.PSet(-3127.5f, 2527.5f, colorDe(1, 2, 3));
        // The top-left corner of the view falls in pixel (0, 0). pixel() is compared against the
        // colour with its top byte masked off.
        QCOMPARE(pixel(s, 0, 0), colorDe(1, 2, 3) & 0xffffff);
    }

    // A whole grid plotted at once, or column by column on the pixels found
    // once (as the regions are), gives the pixels and the current point of
    // one PSet a point, in the same order: points outside, points sharing a
    // pixel (the later one wins), a mirrored view.
    void psetRejillaComoPSet_data()
    {
        // Each view is a corner plus a signed size. A negative height makes y grow upward, and in
        // the mirrored row a negative width makes x grow leftward.
        QTest::addColumn<QRectF>("vista");
        QTest::addColumn<float>("paso");
        QTest::addColumn<int>("saltar"); // leave out every saltar-th point and the last (0: none)
        QTest::newRow("vista inicial, paso del mapa") << QRectF(-3127.5, 2527.5, kAnchoTwipsCampo, -kAltoTwipsCampo) << 25.0f << 0;
        QTest::newRow("zoomed, grid beyond the area") << QRectF(-100, 80, 150, -120) << 7.0f << 0;
        QTest::newRow("zoomed out, points share pixels") << QRectF(-90000, 70000, 180000, -140000) << 25.0f << 0;
        QTest::newRow("reflejada") << QRectF(3000, -2500, -6000, 5000) << 50.0f << 0;
        QTest::newRow("paso de los campos, algunos sin poner") << QRectF(-3127.5, 2527.5, kAnchoTwipsCampo, -kAltoTwipsCampo) << 50.0f << 3;
        QTest::newRow("zoomed, every other left out") << QRectF(-100, 80, 150, -120) << 7.0f << 1;
    }

    void psetRejillaComoPSet()
    {
        QFETCH(QRectF, vista);
        QFETCH(float, paso);
        Superficie uno, todos, columnas;
        for (Superficie *s : {&uno, &todos, &columnas}) {
            vistaInicial(*s);
            s->Scale(float(vista.left()), float(vista.top()), float(vista.right()), float(vista.bottom()));
        }
        std::vector<float> xs, ys;
        for (float x = -3127.5f; x <= 3127.5f; x += paso)
            xs.push_back(x);
        for (float y = 2527.5f; y >= -2527.5f; y -= paso)
            ys.push_back(y);
        std::vector<Color> colores;
        for (std::size_t i = 0; i < xs.size() * ys.size(); ++i)
            colores.push_back(colorDe(int(i % 251), int(i / 251 % 256), int(i / 64000)));
        QFETCH(int, saltar);
        std::unique_ptr<bool[]> poner(new bool[colores.size()]);
        for (std::size_t j = 0; j < colores.size(); ++j)
            poner[j] = saltar == 0 || (j % std::size_t(saltar + 1) != 0 && j + 1 < colores.size());
        std::size_t i = 0;
        // x is the outer loop, so a point's index is column × ys.size() + row. PSetRejilla must
        // use that order for the colours, the mask and which point wins a pixel.
        for (float x : xs)
            for (float y : ys) {
                if (poner[i])
                    uno.PSet(x, y, colores[i]);
                ++i;
            }
        // When nothing is skipped, no mask is passed, so the unmasked path is tested too.
        todos.PSetRejilla(xs, ys, colores.data(), saltar ? poner.get() : nullptr);
        QCOMPARE(todos.Image(), uno.Image());
        // The pixels are found once for the whole grid. Each call then draws only columns [c, c +
        // 1), and the callbacks supply colour and mask by the same flat index.
        const Superficie::PixelesRejilla px = columnas.pixelesRejilla(xs, ys);
        for (std::size_t c = 0; c < xs.size(); ++c)
            columnas.PSetRejilla(
                px, xs, ys, c, c + 1, [&](std::size_t j) { return colores[j]; },
                [&](std::size_t j) { return poner[j]; });
        QCOMPARE(columnas.Image(), uno.Image());
        // The current point: a number written at it lands in the same place.
        for (Superficie *s : {&uno, &todos, &columnas}) {
            s->fijarFontSize(6);
            // Print starts at the current point, so equal pictures here mean every surface left
            // the current point at the same last-drawn grid point.
            s->Print(1000);
        }
        QCOMPARE(todos.Image(), uno.Image());
        QCOMPARE(columnas.Image(), uno.Image());
    }

    void backColorLimpia()
    {
        Superficie s;
        vistaInicial(s);
        s.PSet(0, 0, colorDe(255, 0, 0));
        // Setting the back colour clears the picture to it, so the red pixel is gone. Cls then
        // clears to the same colour.
        s.fijarBackColor(ColorPaleta(15));
        // Palette entry 15 is white, as paletaYRgb checks.
        const Imagen blanca(Superficie::kAnchoPixels, Superficie::kAltoPixels, colorDe(255, 255, 255));
        QCOMPARE(s.Image(), blanca);
        s.PSet(0, 0, colorDe(255, 0, 0));
        s.Cls();
        QCOMPARE(s.Image(), blanca);
    }

    void printEscribeEnElPuntoActual()
    {
        // A non-negative number gets one blank before it: " 1000" starts
        // further right than "-1000", and both start at or after the current
        // point.
        auto primeraColumnaBlanca = [](double v) {
            Superficie s;
            vistaInicial(s);
            s.fijarFontSize(6);
            s.PSet(0, 0, colorDe(0, 0, 0));
            // PSet at (0, 0) moved the current point to pixel (208, 168). The text is searched for
            // from there.
            s.Print(v);
            // The scan runs column by column, so it finds the leftmost white pixel. A white pixel
            // above row 168 returns −1 and fails the range check; no white at all returns 1000.
            for (int c = 0; c < 417; ++c)
                for (int r = 0; r < 337; ++r)
                    if (pixel(s, c, r) == 0xffffff) {
                        if (r < 168)
                            return -1; // above the current point: wrong corner
                        return c;
                    }
            return 1000;
        };
        const int positivo = primeraColumnaBlanca(1000);
        const int negativo = primeraColumnaBlanca(-1000);
        // The minus sign starts within 22 pixels right of the current point's column.
        QVERIFY(negativo >= 208 && negativo < 230);
        QVERIFY(positivo > negativo);
    }

    void paletaYRgb()
    {
        QCOMPARE(ColorPaleta(4), colorDe(128, 0, 0));
        QCOMPARE(ColorPaleta(7), colorDe(192, 192, 192));
        QCOMPARE(ColorPaleta(15), colorDe(255, 255, 255));
        // Components above 255 are clamped, so (355, 300, 256) is white.
        QCOMPARE(ColorRgb(355, 300, 256), colorDe(255, 255, 255));
        QCOMPARE(ColorRgb(0, 17, 254), colorDe(0, 17, 254));
    }

    // The snapshot's bytes are those the toolkit's BMP writer makes of the
    // same picture at 96 dpi, for a picture of every colour and for odd
    // widths (rows padded to 4 bytes).
    void bmpComoElDelToolkit()
    {
        std::mt19937 azar(3);
        for (int ancho : {417, 1, 2, 3, 5}) {
            Imagen img(ancho, 7, 0);
            for (Color &p : img.pixeles)
                p = 0xFF000000u | (azar() & 0xFFFFFF);
            QImage q = comoQImage(img);
            // 3780 dots per metre is about 96 dpi (96 / 0.0254 ≈ 3779.5). The toolkit's file then
            // carries the same resolution fields.
            q.setDotsPerMeterX(3780);
            q.setDotsPerMeterY(3780);
            QByteArray delToolkit;
            QBuffer b(&delToolkit);
            QVERIFY(b.open(QIODevice::WriteOnly) && q.save(&b, "BMP"));
            QCOMPARE(codificarBmp(img), delToolkit.toStdString());
        }
    }

    void guardarEsPixelAPixelSinMarcador()
    {
        QTemporaryDir dir;
        Superficie s;
        vistaInicial(s);
        s.PSet(0, 0, ColorPaleta(13));
        // A marker line is set, but the saved file must equal Image() pixel for pixel, so the
        // marker is not part of the saved picture.
        s.lineas()[0] = LineaMarcador{0, -50, 0, -150, true};
        const QString ruta = dir.filePath("Img.bmp");
        QVERIFY(s.guardarBmp(ruta.toStdString()));
        QImage leida(ruta);
        QCOMPARE(leida.format() == QImage::Format_Invalid, false);
        // The file is read back as RGB32 to match the form comoQImage gives.
        QCOMPARE(leida.convertToFormat(QImage::Format_RGB32), comoQImage(s.Image()));
        // A second save replaces the file.
        s.PSet(100, 100, ColorPaleta(12));
        QVERIFY(s.guardarBmp(ruta.toStdString()));
        QCOMPARE(QImage(ruta).convertToFormat(QImage::Format_RGB32), comoQImage(s.Image()));
    }

    // A folder sits where the file would go. The save must fail with a message, leave the folder
    // and its contents untouched, and leave no temporary file next to it.
    void carpetaEnElCamino()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Img.bmp"));
        QFile dentro(dir.filePath("Img.bmp/nota.txt"));
        QVERIFY(dentro.open(QIODevice::WriteOnly));
        dentro.write("x");
        dentro.close();
        Superficie s;
        std::string error;
        QVERIFY(!s.guardarBmp(dir.filePath("Img.bmp").toStdString(), &error));
        QVERIFY(!error.empty());
        QVERIFY(QFileInfo(dir.filePath("Img.bmp")).isDir());
        QVERIFY(QFile::exists(dir.filePath("Img.bmp/nota.txt")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Img.bmp"});
    }

    void fallaAMitadDejaElArchivoAnterior()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("Img.bmp");
        Superficie s;
        vistaInicial(s);
        QVERIFY(s.guardarBmp(ruta.toStdString()));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();

        s.PSet(0, 0, ColorPaleta(14));
        // From here, writes fail with ENOSPC after 5000 bytes, partway through the picture.
        simularFalloEscritura(5000, ENOSPC);
        std::string error;
        const bool ok = s.guardarBmp(ruta.toStdString(), &error);
        // The failure is switched off at once, so the reads below are not affected. cleanup
        // switches it off too if a check fails earlier.
        simularFalloEscritura(std::nullopt, 0);
        QVERIFY(!ok);
        QCOMPARE(error, std::string("el disco está lleno"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        // No temporary file is left next to the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Img.bmp"});
    }

    void directorioQueNoSePuedeEscribir()
    {
        Superficie s;
        std::string error;
        // A folder that is gone (as when the current directory was removed).
        QTemporaryDir dir;
        const QString ruta = dir.filePath("ya-no-existe/Img.bmp");
        QVERIFY(!s.guardarBmp(ruta.toStdString(), &error));
        QVERIFY(!error.empty());
        QVERIFY(!QFile::exists(ruta));
        // A folder without write permission (root may write anyway).
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile sonda(dir.filePath("sonda"));
        // If the probe can be created despite read-only permissions (as for root), the permission
        // case is skipped.
        const bool rootEscribe = sonda.open(QIODevice::WriteOnly);
        sonda.remove();
        if (!rootEscribe) {
            error.clear();
            QVERIFY(!s.guardarBmp(dir.filePath("Img.bmp").toStdString(), &error));
            QVERIFY(!error.empty());
            QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        }
        // Write permission is restored so QTemporaryDir can remove the folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void scaleSinAnchoSeRechaza()
    {
        Superficie s;
        // A view with zero width (left equals right) or zero height (top equals bottom) has no
        // scale factor and is refused with an exception.
        QVERIFY_THROWS_EXCEPTION(std::exception, s.Scale(1, 2, 1, 3));
        QVERIFY_THROWS_EXCEPTION(std::exception, s.Scale(1, 2, 3, 2));
    }
};

// QTEST_MAIN makes the application and runs each private slot in turn, calling cleanup after each
// one.
QTEST_MAIN(TstSuperficie)
#include "tst_superficie.moc"
