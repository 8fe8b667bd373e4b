// SPDX-License-Identifier: GPL-3.0-or-later
// How "Img.bmp" is written: replaced whole where the folder allows it, in
// place where it must be, and never left half-written by a failure that
// could be seen coming. The reasons of failures in Spanish.
#include "GuardadoSeguro.h"

#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The writer takes names and contents as bytes; the tests hold them in Qt's.
int escribirArchivoSeguro(const QByteArray &nombre, const QByteArray &datos)
{
    return ::escribirArchivoSeguro(nombre.toStdString(), std::string_view(datos.constData(), std::size_t(datos.size())));
}

QString motivo(int codigo)
{
    return QString::fromStdString(motivoError(codigo));
}

// By the bytes of the name: it need not be valid UTF-8.
QByteArray leer(const QByteArray &nombre)
{
    const int fd = ::open(nombre.constData(), O_RDONLY);
    if (fd < 0)
        return "<no se puede leer>";
    QByteArray datos;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        datos.append(buf, n);
    ::close(fd);
    return datos;
}

void escribir(const QByteArray &nombre, const QByteArray &datos)
{
    QFile f(QFile::decodeName(nombre));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

ino_t inodo(const QByteArray &nombre)
{
    struct stat st;
    return ::stat(nombre.constData(), &st) == 0 ? st.st_ino : 0;
}

mode_t permisos(const QByteArray &nombre)
{
    struct stat st;
    return ::stat(nombre.constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QStringList contenido(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs f in a child process as the unprivileged user "nobody" and returns
// its exit status (f's result), or -1 when that cannot be done.
template <typename F>
int comoNadie(F f)
{
    if (::geteuid() != 0)
        return f();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        ::_exit(f());
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Changes the working folder for the life of the object.
struct EnCarpeta
{
    QByteArray antes;
    explicit EnCarpeta(const QByteArray &carpeta)
    {
        char buf[4096];
        antes = ::getcwd(buf, sizeof buf) ? QByteArray(buf) : QByteArray("/");
        ok = ::chdir(carpeta.constData()) == 0;
    }
    ~EnCarpeta() { (void)!::chdir(antes.constData()); }
    bool ok;
};

} // namespace

class TstGuardado : public QObject
{
    Q_OBJECT

private slots:
    // A check that fails leaves no failure simulated for the next test.
    void cleanup() { simularFalloEscritura(std::nullopt, 0); }

    void nuevoYReemplazado()
    {
        QTemporaryDir dir;
        const QByteArray ruta = QFile::encodeName(dir.filePath("Img.bmp"));
        QCOMPARE(escribirArchivoSeguro(ruta, "uno"), 0);
        QCOMPARE(leer(ruta), QByteArray("uno"));
        const ino_t antes = inodo(ruta);
        QCOMPARE(escribirArchivoSeguro(ruta, "dos, más largo"), 0);
        QCOMPARE(leer(ruta), QByteArray("dos, más largo"));
        QVERIFY(inodo(ruta) != antes); // replaced by a whole new file
        QCOMPARE(contenido(dir.path()), QStringList{"Img.bmp"});
    }

    void conservaLosPermisos()
    {
        QTemporaryDir dir;
        const QByteArray ruta = QFile::encodeName(dir.filePath("Img.bmp"));
        escribir(ruta, "viejo");
        QCOMPARE(::chmod(ruta.constData(), 0640), 0);
        QCOMPARE(escribirArchivoSeguro(ruta, "nuevo"), 0);
        QCOMPARE(leer(ruta), QByteArray("nuevo"));
        QCOMPARE(permisos(ruta), mode_t(0640));
    }

    void atraviesaEnlaceDuro()
    {
        QTemporaryDir dir;
        const QByteArray ruta = QFile::encodeName(dir.filePath("Img.bmp"));
        const QByteArray otro = QFile::encodeName(dir.filePath("copia.bmp"));
        escribir(ruta, "viejo");
        QCOMPARE(::link(ruta.constData(), otro.constData()), 0);
        QCOMPARE(escribirArchivoSeguro(ruta, "nuevo"), 0);
        QCOMPARE(leer(otro), QByteArray("nuevo"));
        QCOMPARE(inodo(ruta), inodo(otro));
    }

    void atraviesaEnlaceSimbolico()
    {
        QTemporaryDir dir;
        const QByteArray ruta = QFile::encodeName(dir.filePath("Img.bmp"));
        const QByteArray destino = QFile::encodeName(dir.filePath("destino.bmp"));
        escribir(destino, "viejo");
        QCOMPARE(::symlink("destino.bmp", ruta.constData()), 0);
        QCOMPARE(escribirArchivoSeguro(ruta, "nuevo"), 0);
        QVERIFY(QFileInfo(QFile::decodeName(ruta)).isSymLink());
        QCOMPARE(leer(destino), QByteArray("nuevo"));
    }

    // The snapshot goes only into a regular file: a link to a device (or a
    // pipe, see the special targets' test) is refused and left alone.
    void enlaceAUnDispositivoRechazado()
    {
        QTemporaryDir dir;
        const QByteArray ruta = QFile::encodeName(dir.filePath("Img.bmp"));
        QCOMPARE(::symlink("/dev/full", ruta.constData()), 0);
        const int codigo = escribirArchivoSeguro(ruta, QByteArray(100000, 'x'));
        QCOMPARE(codigo, int(kEsDispositivo));
        QCOMPARE(motivo(codigo), QStringLiteral("es un dispositivo, no un fichero normal"));
        QVERIFY(QFileInfo(QFile::decodeName(ruta)).isSymLink());
    }

    void fallaAMitadNoTocaElAnterior()
    {
        QTemporaryDir dir;
        const QByteArray ruta = QFile::encodeName(dir.filePath("Img.bmp"));
        escribir(ruta, QByteArray(20000, 'v'));
        simularFalloEscritura(5000, ENOSPC);
        const int codigo = escribirArchivoSeguro(ruta, QByteArray(30000, 'n'));
        simularFalloEscritura(std::nullopt, 0);
        QCOMPARE(codigo, ENOSPC);
        QCOMPARE(leer(ruta), QByteArray(20000, 'v'));
        QCOMPARE(contenido(dir.path()), QStringList{"Img.bmp"}); // no temporary left
    }

    void carpetaEnElCamino()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Img.bmp"));
        const int codigo = escribirArchivoSeguro(QFile::encodeName(dir.filePath("Img.bmp")), "x");
        QCOMPARE(codigo, EISDIR);
        QCOMPARE(motivo(codigo), QStringLiteral("hay una carpeta con ese nombre"));
        QCOMPARE(contenido(dir.path()), QStringList{"Img.bmp"});
    }

    // A folder the user may not write, holding an "Img.bmp" the user may:
    // the file is overwritten in place, as the user asked.
    void carpetaDeSoloLecturaConArchivoEscribible()
    {
        QTemporaryDir base;
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString carpeta = base.filePath("solo-lectura");
        QVERIFY(QDir().mkdir(carpeta));
        const QByteArray ruta = QFile::encodeName(carpeta + "/Img.bmp");
        escribir(ruta, "viejo contenido");
        QCOMPARE(::chmod(ruta.constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(carpeta).constData(), 0555), 0);

        const int codigo = comoNadie([&] { return escribirArchivoSeguro(ruta, "nuevo"); });
        QCOMPARE(codigo, 0);
        QCOMPARE(leer(ruta), QByteArray("nuevo"));
        QCOMPARE(contenido(carpeta), QStringList{"Img.bmp"});

        // Without a file of that name there is nothing the user may write.
        QVERIFY(QFile::remove(QFile::decodeName(ruta)));
        const int sinArchivo = comoNadie([&] { return escribirArchivoSeguro(ruta, "nuevo"); });
        QCOMPARE(sinArchivo, EACCES);
        QVERIFY(contenido(carpeta).isEmpty());
        ::chmod(QFile::encodeName(carpeta).constData(), 0755);
    }

    // The working folder's name need not be valid UTF-8: the file is written
    // through its plain relative name.
    void carpetaConNombreLatin1()
    {
        QTemporaryDir dir;
        const QByteArray carpeta = QFile::encodeName(dir.path()) + "/fotograf" "\xed" "as";
        QCOMPARE(::mkdir(carpeta.constData(), 0755), 0);
        {
            EnCarpeta en(carpeta);
            QVERIFY(en.ok);
            QCOMPARE(escribirArchivoSeguro(QByteArray("Img.bmp"), "datos"), 0);
        }
        QCOMPARE(leer(carpeta + "/Img.bmp"), QByteArray("datos"));
    }

    void carpetaDeTrabajoBorrada()
    {
        QTemporaryDir dir;
        const QByteArray carpeta = QFile::encodeName(dir.filePath("se-va"));
        QCOMPARE(::mkdir(carpeta.constData(), 0755), 0);
        EnCarpeta en(carpeta);
        QVERIFY(en.ok);
        QCOMPARE(::rmdir(carpeta.constData()), 0);
        const int codigo = escribirArchivoSeguro(QByteArray("Img.bmp"), "datos");
        QCOMPARE(codigo, ENOENT);
        QCOMPARE(motivo(codigo), QStringLiteral("la carpeta no existe o ha sido borrada"));
    }

    void motivos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addRow("EACCES") << EACCES << "no hay permiso para escribir en la carpeta o en el archivo";
        QTest::addRow("EPERM") << EPERM << "no hay permiso para escribir en la carpeta o en el archivo";
        QTest::addRow("EISDIR") << EISDIR << "hay una carpeta con ese nombre";
        QTest::addRow("ENOSPC") << ENOSPC << "el disco está lleno";
        QTest::addRow("EDQUOT") << EDQUOT << "el disco está lleno";
        QTest::addRow("ENOENT") << ENOENT << "la carpeta no existe o ha sido borrada";
        QTest::addRow("EIO") << EIO << "error de entrada o salida en el dispositivo";
        QTest::addRow("ELOOP") << ELOOP << "hay demasiados niveles de enlaces simbólicos";
        QTest::addRow("ENAMETOOLONG") << ENAMETOOLONG << "el nombre del fichero es demasiado largo";
        QTest::addRow("sin palabras propias") << EHWPOISON << "error del sistema número " + QString::number(EHWPOISON);
    }
    void motivos()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QCOMPARE(motivo(codigo), texto);
    }
};

QTEST_APPLESS_MAIN(TstGuardado)
#include "tst_guardado.moc"
