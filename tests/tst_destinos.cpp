// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs that are not plain files, and reading with a bound: devices and
// named pipes are written in place and never replaced, a pipe nobody reads
// or a socket is refused without waiting, the snapshot takes only a regular
// file, names as long as a folder allows are written, and no read climbs
// past its limit.
#include "GuardadoSeguro.h"
#include "LecturaAcotada.h"

#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Joins the name to the temporary folder and encodes it with QFile::encodeName, so the system
// calls below get the bytes the file system expects, accents included.
std::string ruta(const QTemporaryDir &dir, const char *nombre)
{
    return QFile::encodeName(dir.filePath(QString::fromUtf8(nombre))).toStdString();
}

// Any read that does not return 0, up to a bound of 1 MiB (1 << 20), yields a marker text, so a
// comparison with the expected contents fails visibly instead of matching an empty string.
std::string leer(const std::string &nombre)
{
    std::string datos;
    return leerArchivoAcotado(nombre, 1 << 20, datos) == 0 ? datos : std::string("<no se puede leer>");
}

// True only when both steps return 0; a failed preparar short-circuits, so confirmar is never
// reached.
bool escribir(const std::string &nombre, const std::string &datos)
{
    EscrituraConjunta e;
    return e.preparar(nombre, datos) == 0 && e.confirmar() == 0;
}

// Uses lstat, not stat, so a symbolic link reports S_IFLNK itself rather than its target's type; a
// name that does not exist gives 0, which matches no file type.
mode_t tipo(const std::string &nombre)
{
    struct stat st;
    return ::lstat(nombre.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Hidden and system entries are listed too, sorted by name, so any entry left behind in the
// folder, hidden or not, makes the comparisons below differ.
QStringList contenido(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

} // namespace

class TstDestinos : public QObject
{
    Q_OBJECT

private slots:
    // With SIGPIPE ignored, writing to a pipe whose reader has closed makes write fail with EPIPE
    // instead of ending the test process; lectorQueSeVa depends on this.
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }

    // /dev/null and a link to it take the data and stay what they were.
    void dispositivoEscritoEnSitio()
    {
        QTemporaryDir dir;
        const std::string nulo = ruta(dir, "nulo");
        QCOMPARE(::symlink("/dev/null", nulo.c_str()), 0);
        QVERIFY(escribir(nulo, "tabla"));
        QVERIFY(escribir("/dev/null", "tabla"));
        QCOMPARE(tipo(nulo), mode_t(S_IFLNK));
        QCOMPARE(tipo("/dev/null"), mode_t(S_IFCHR));
        QCOMPARE(contenido(dir), QStringList{"nulo"});

        // As root, a copy of the device itself: still a device afterwards.
        if (::geteuid() == 0) {
            const std::string copia = ruta(dir, "copia-nulo");
            QCOMPARE(::mknod(copia.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            QVERIFY(escribir(copia, "tabla"));
            QCOMPARE(tipo(copia), mode_t(S_IFCHR));
        }
    }

    // Two outputs in one joint write: the regular file prepared first, then /dev/full, whose
    // writes fail with ENOSPC. confirmar returns that code and names the device as the one that
    // failed.
    void dispositivoLleno()
    {
        if (!QFile::exists("/dev/full"))
            QSKIP("this system has no /dev/full");
        QTemporaryDir dir;
        const std::string otro = ruta(dir, "otro.csv");
        EscrituraConjunta e;
        QCOMPARE(e.preparar(otro, "nuevo"), 0);
        QCOMPARE(e.preparar("/dev/full", std::string(100000, 'x')), 0);
        std::string fallido;
        QCOMPARE(e.confirmar(&fallido), ENOSPC);
        QCOMPARE(fallido, std::string("/dev/full"));
        QCOMPARE(motivoError(ENOSPC), std::string("el disco está lleno"));
        // The stream went first: the file was not given its name.
        QVERIFY(contenido(dir).isEmpty() || contenido(dir).size() == 1);
        QVERIFY(!QFile::exists(dir.filePath("otro.csv")));
    }

    void tuberiaSinLectorNoEspera()
    {
        QTemporaryDir dir;
        const std::string tuberia = ruta(dir, "tubo");
        const std::string enlace = ruta(dir, "Img.bmp");
        QCOMPARE(::mkfifo(tuberia.c_str(), 0666), 0);
        QCOMPARE(::symlink("tubo", enlace.c_str()), 0);
        EscrituraConjunta e;
        // preparar must return kTuberiaSinLector at once; waiting for a reader to appear would
        // hang the test.
        QCOMPARE(e.preparar(tuberia, "x"), int(kTuberiaSinLector));
        QCOMPARE(motivoError(kTuberiaSinLector), std::string("es una tubería con nombre y nadie lee de ella"));
        // The snapshot refuses a pipe or a link to one, read or not.
        QCOMPARE(escribirArchivoSeguro(enlace, "x"), int(kEsTuberia));
        QCOMPARE(escribirArchivoSeguro(tuberia, "x"), int(kEsTuberia));
        QCOMPARE(tipo(tuberia), mode_t(S_IFIFO));
        QCOMPARE(tipo(enlace), mode_t(S_IFLNK));
    }

    void tuberiaConLector()
    {
        QTemporaryDir dir;
        const std::string tuberia = ruta(dir, "tubo");
        QCOMPARE(::mkfifo(tuberia.c_str(), 0666), 0);
        // Opened non-blocking because a blocking open of a FIFO for reading waits for a writer;
        // the thread then clears the flags so its reads block until data or end of file.
        const int lector = ::open(tuberia.c_str(), O_RDONLY | O_NONBLOCK);
        QVERIFY(lector >= 0);
        const std::string grande(200000, 'z'); // more than a pipe holds at once
        std::string leido;
        // read returns 0 only once the writing side has closed, so joining the thread also waits
        // for escribir to have closed the pipe; leido is read only after the join.
        std::thread hilo([&] {
            ::fcntl(lector, F_SETFL, 0);
            char buf[4096];
            for (ssize_t n; (n = ::read(lector, buf, sizeof buf)) > 0;)
                leido.append(buf, std::size_t(n));
        });
        const bool ok = escribir(tuberia, grande);
        hilo.join();
        ::close(lector);
        QVERIFY(ok);
        QCOMPARE(leido.size(), grande.size());
        QCOMPARE(tipo(tuberia), mode_t(S_IFIFO));
    }

    // A reader that goes away: the error is reported and no other output
    // takes its name.
    void lectorQueSeVa()
    {
        QTemporaryDir dir;
        const std::string tuberia = ruta(dir, "tubo");
        const std::string tabla = ruta(dir, "t.csv");
        QVERIFY(escribir(tabla, "antes"));
        QCOMPARE(::mkfifo(tuberia.c_str(), 0666), 0);
        const int lector = ::open(tuberia.c_str(), O_RDONLY | O_NONBLOCK);
        QVERIFY(lector >= 0);
        {
            EscrituraConjunta e;
            QCOMPARE(e.preparar(tabla, "después"), 0);
            QCOMPARE(e.preparar(tuberia, "datos"), 0);
            ::close(lector);
            QCOMPARE(e.confirmar(), EPIPE);
        }
        QCOMPARE(leer(tabla), std::string("antes"));
        QCOMPARE(contenido(dir), QStringList({"t.csv", "tubo"}));
    }

    void socketRechazado()
    {
        QTemporaryDir dir;
        const std::string nombre = ruta(dir, "s");
        // Binding an AF_UNIX socket creates a socket entry at that path; the length is checked
        // before strcpy because sun_path has a fixed size.
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un dir_un{};
        dir_un.sun_family = AF_UNIX;
        QVERIFY(nombre.size() < sizeof dir_un.sun_path);
        std::strcpy(dir_un.sun_path, nombre.c_str());
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&dir_un), sizeof dir_un), 0);
        EscrituraConjunta e;
        QCOMPARE(e.preparar(nombre, "x"), int(kEsSocket));
        QCOMPARE(escribirArchivoSeguro(nombre, "x"), int(kEsSocket));
        ::close(s);
        QCOMPARE(tipo(nombre), mode_t(S_IFSOCK));
    }

    // The longest names a folder takes; the temporary beside them too.
    void nombresLargos()
    {
        QTemporaryDir dir;
        // Each name is largo - 4 letters plus ".bmp", so it is exactly largo bytes: for 255, 251
        // letters and 4 for the extension. After each unlink the folder must end up empty, so no
        // temporary is left behind.
        for (std::size_t largo : {250, 254, 255}) {
            const std::string nombre = QFile::encodeName(dir.path()).toStdString() + "/" + std::string(largo - 4, 'a') + ".bmp";
            QCOMPARE(escribirArchivoSeguro(nombre, "uno"), 0);
            QCOMPARE(escribirArchivoSeguro(nombre, "dos"), 0); // replaced through a temporary
            QCOMPARE(leer(nombre), std::string("dos"));
            QVERIFY(escribir(nombre, "tres"));
            QCOMPARE(leer(nombre), std::string("tres"));
            QCOMPARE(::unlink(nombre.c_str()), 0);
        }
        QVERIFY(contenido(dir).isEmpty());
        // 256 bytes, one more than the longest name tried above, must be refused with
        // ENAMETOOLONG.
        const std::string demasiado = QFile::encodeName(dir.path()).toStdString() + "/" + std::string(256, 'a');
        QCOMPARE(escribirArchivoSeguro(demasiado, "x"), ENAMETOOLONG);
    }

    void lecturaAcotada_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("esperado");
        // The bound below is 100000 bytes: a file of exactly that size reads, one byte more gives
        // kDemasiadoGrande.
        QTest::addRow("vacío") << 0 << 0;
        QTest::addRow("justo el límite") << 100000 << 0;
        QTest::addRow("un byte más") << 100001 << int(kDemasiadoGrande);
    }
    void lecturaAcotada()
    {
        QFETCH(int, bytes);
        QFETCH(int, esperado);
        QTemporaryDir dir;
        const std::string nombre = ruta(dir, "t.csv");
        QVERIFY(escribir(nombre, std::string(std::size_t(bytes), 'q')));
        // Starts non-empty so the size check shows that the data is replaced rather than appended:
        // bytes characters on success, empty on failure.
        std::string datos = "previo";
        QCOMPARE(leerArchivoAcotado(nombre, 100000, datos), esperado);
        QCOMPARE(datos.size(), esperado == 0 ? std::size_t(bytes) : std::size_t(0));
    }

    void lecturaSinFin()
    {
        std::string datos;
        // /dev/zero never ends, so only the 1 MiB bound stops this read, which leaves datos empty;
        // a path that does not exist then gives ENOENT.
        QCOMPARE(leerArchivoAcotado("/dev/zero", 1 << 20, datos), int(kDemasiadoGrande));
        QVERIFY(datos.empty());
        QCOMPARE(leerArchivoAcotado("/no/existe", 1 << 20, datos), ENOENT);
        QCOMPARE(motivoError(ENOENT, true), std::string("el fichero no existe"));
    }
};

QTEST_APPLESS_MAIN(TstDestinos)
#include "tst_destinos.moc"
