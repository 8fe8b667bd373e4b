// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's files at their edges, through the real program: the
// table read is never overwritten, every output is written or the call is
// refused, devices and the standard output take what is written without
// being replaced, reads are bounded, any name the system accepts is kept,
// and every failure is one Spanish line, as root and as another user.
#include "Proceso.h"

#include <QRegularExpression>
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// CRLF endings and a # comment line, so reading must accept both; the refused runs compare this
// file afterwards byte for byte.
const std::string kTabla = "posicionX,posicionY,masa,color\r\n# dos estrellas\r\n-100,0,2e31,9\r\n100,0,2e31,12\r\n";

// By the bytes of the names: they need not be UTF-8.
std::string leer(const std::string &nombre)
{
    // Plain POSIX open takes the name as bytes, with no conversion through a text encoding.
    const int fd = ::open(nombre.c_str(), O_RDONLY);
    if (fd < 0)
        return "<no existe>";
    std::string datos;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        datos.append(buf, std::size_t(n));
    ::close(fd);
    return datos;
}

void escribir(const std::string &nombre, const std::string &datos)
{
    // Mode 0666, so the program can still read the file when it runs as nobody.
    const int fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // QVERIFY leaves only this helper on failure; the calling test goes on.
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, datos.data(), datos.size()), ssize_t(datos.size()));
    ::close(fd);
}

// A folder anyone may write, so that the program may run as "nobody" in it;
// its names are listed and removed by their bytes.
struct Carpeta
{
    QTemporaryDir dir;
    std::string ruta;
    // encodeName turns the temporary path into the bytes the system uses; the chmod 0777 lets a
    // run as nobody create files inside it.
    Carpeta() : ruta(QFile::encodeName(dir.path()).toStdString())
    {
        ::chmod(ruta.c_str(), 0777);
    }
    ~Carpeta()
    {
        std::error_code e;
        // Removes the tree by its byte names and ignores errors, so the destructor never throws.
        std::filesystem::remove_all(ruta, e);
    }
    std::string operator/(const std::string &nombre) const { return ruta + "/" + nombre; }
    QStringList ficheros() const
    {
        QStringList nombres;
        for (const auto &f : std::filesystem::directory_iterator(ruta))
            nombres << QString::fromLatin1(QByteArray::fromStdString(f.path().filename().string()));
        // Sorted, so a comparison does not depend on the order the directory returns its entries.
        nombres.sort();
        return nombres;
    }
};

Salida velmora(const Carpeta &c, std::vector<std::string> args, bool comoNadie = false,
               const std::string &entrada = {})
{
    args.insert(args.begin(), VELMORA_EXE);
    // LANG and LC_ALL are set to C, so every message the tests check must come out in Spanish
    // whatever the system's locale.
    return correrBytes(args, c.ruta, entrada, comoNadie, {"LANG=C", "LC_ALL=C"});
}

// One line of valid UTF-8, the program's name first.
bool unaLinea(const Salida &r)
{
    // A round trip through QString changes invalid UTF-8, so the comparison on the next line
    // proves the bytes were valid.
    const QString texto = QString::fromUtf8(r.errores.data(), qsizetype(r.errores.size()));
    // The prefix test uses rfind from position 0; the only newline must be the last byte, so the
    // message is exactly one line.
    return r.errores.rfind("velmora: ", 0) == 0 && r.errores.find('\n') == r.errores.size() - 1
           && texto.toUtf8().toStdString() == r.errores && !r.errores.empty();
}

} // namespace

class TstSalidas : public QObject
{
    Q_OBJECT

private slots:
    // Every test function runs once for each global row, and m_nadie keeps that row's choice for
    // the velmora calls.
    void init() { QFETCH_GLOBAL(bool, comoNadie); m_nadie = comoNadie; }
    void initTestCase_data()
    {
        QTest::addColumn<bool>("comoNadie");
        QTest::addRow("como el usuario") << false;
        // Only root can start the program as nobody, so that row exists only when the tests run as
        // root.
        if (::geteuid() == 0)
            QTest::addRow("como nobody") << true;
    }

    // An output that is the table read: refused before anything is made.
    void laTablaNoSePierde_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("salida");
        QTest::addRow("exportada encima") << "t.csv" << "--exportar-tabla" << "t.csv";
        QTest::addRow("un dibujo encima") << "t.png" << "--imagen" << "t.png";
        // Each row names the table through another spelling: the same name, a path through sub/..,
        // a symbolic link, or a hard link.
        QTest::addRow("otro camino") << "t.csv" << "--exportar-tabla" << "./sub/../t.csv";
        QTest::addRow("por un enlace") << "t.csv" << "--exportar-tabla" << "enlace.csv";
        QTest::addRow("por un enlace duro") << "t.csv" << "--exportar-tabla" << "duro.csv";
    }
    void laTablaNoSePierde()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, opcion);
        QFETCH(QString, salida);
        Carpeta c;
        escribir(c / tabla.toStdString(), kTabla);
        QVERIFY(QDir(c.dir.path()).mkdir("sub"));
        QCOMPARE(::symlink(tabla.toStdString().c_str(), (c / "enlace.csv").c_str()), 0);
        QCOMPARE(::link((c / tabla.toStdString()).c_str(), (c / "duro.csv").c_str()), 0);
        const QStringList antes = c.ficheros();
        // --mapa m.bmp is also asked for; the refusal must come before it is made, which the
        // listing compared at the end checks.
        const Salida r = velmora(c, {"--tabla", tabla.toStdString(), opcion.toStdString(), salida.toStdString(),
                                     "--mapa", "m.bmp"}, m_nadie);
        // In these tests, exit status 2 follows a refused command line and 1 a failure while
        // running.
        QCOMPARE(r.estado, 2);
        QVERIFY2(unaLinea(r), r.errores.c_str());
        QVERIFY2(r.errores.find("es la tabla que se lee") != std::string::npos, r.errores.c_str());
        QCOMPARE(leer(c / tabla.toStdString()), kTabla);
        QCOMPARE(c.ficheros(), antes);
    }

    void cadaSalidaSuNombre_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row makes two outputs meet at one file, or sends a picture to the standard output,
        // or uses the standard output twice through the salida.png link.
        QTest::addRow("imagen y mapa") << QStringList{"--imagen", "x.png", "--mapa", "x.png"};
        QTest::addRow("mapa dos veces") << QStringList{"--mapa", "x.png", "--mapa", "y.png"};
        QTest::addRow("con ./") << QStringList{"--imagen", "./x.png", "--campos", "x.png"};
        QTest::addRow("por una carpeta") << QStringList{"--mapa", "sub/../x.bmp", "--campos", "x.bmp"};
        QTest::addRow("un enlace y su destino") << QStringList{"--mapa", "enlace.png", "--campos", "x.png"};
        QTest::addRow("un dibujo a la salida") << QStringList{"--imagen", "-"};
        QTest::addRow("la salida estándar dos veces") << QStringList{"--exportar-tabla", "-", "--imagen", "salida.png"};
    }
    void cadaSalidaSuNombre()
    {
        QFETCH(QStringList, args);
        Carpeta c;
        QVERIFY(QDir(c.dir.path()).mkdir("sub"));
        // The file starts with known bytes, so any write to it during a refused run shows up.
        escribir(c / "x.png", "viejo");
        QCOMPARE(::symlink("x.png", (c / "enlace.png").c_str()), 0);
        // salida.png is a link to /dev/stdout, so naming it counts as a second use of the standard
        // output.
        QCOMPARE(::symlink("/dev/stdout", (c / "salida.png").c_str()), 0);
        const QStringList antes = c.ficheros();
        std::vector<std::string> v{"--semilla", "3"};
        for (const QString &a : args)
            v.push_back(a.toStdString());
        const Salida r = velmora(c, v, m_nadie);
        QCOMPARE(r.estado, 2);
        QVERIFY2(unaLinea(r), r.errores.c_str());
        QVERIFY(r.salida.empty());
        QCOMPARE(leer(c / "x.png"), std::string("viejo"));
        QCOMPARE(c.ficheros(), antes);
    }

    // The standard output and the null device take a table; a copy of a
    // device (as root) or a link to one stays what it was.
    void salidaEstandarYDispositivos()
    {
        Carpeta c;
        Salida r = velmora(c, {"--semilla", "7", "--estrellas", "5", "--exportar-tabla", "-"}, m_nadie);
        QCOMPARE(r.estado, 0);
        // The seed first, so that the field can be made again.
        QVERIFY(r.salida.rfind("# semilla 7\nposicionX,posicionY,masa,color,velocidad\n", 0) == 0);
        // Seven newlines: the seed comment, the header and the five stars.
        QCOMPARE(std::count(r.salida.begin(), r.salida.end(), '\n'), 7);
        QVERIFY(c.ficheros().isEmpty());
        const std::string tabla = r.salida;

        // /dev/stdout must carry the same bytes as "-", alongside a picture written to a real
        // file.
        r = velmora(c, {"--semilla", "7", "--estrellas", "5", "--exportar-tabla", "/dev/stdout", "--imagen", "i.png"},
                    m_nadie);
        QCOMPARE(r.estado, 0);
        QCOMPARE(r.salida, tabla);
        QCOMPARE(c.ficheros(), QStringList{"i.png"});

        QCOMPARE(::symlink("/dev/null", (c / "nulo").c_str()), 0);
        r = velmora(c, {"--semilla", "7", "--exportar-tabla", "nulo"}, m_nadie);
        QCOMPARE(r.estado, 0);
        // Writing through the link keeps the link; it is not replaced by a regular file.
        QVERIFY(QFileInfo(c.dir.filePath("nulo")).isSymLink());
        r = velmora(c, {"--semilla", "7", "--exportar-tabla", "/dev/null"}, m_nadie);
        QCOMPARE(r.estado, 0);
        struct stat st;
        QVERIFY(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));

        if (::geteuid() == 0 && !m_nadie) {
            // Only root may make a device node; the run below is not made as nobody, since it has
            // to reach this node.
            QCOMPARE(::mknod((c / "copia-nulo").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            r = velmora(c, {"--semilla", "7", "--exportar-tabla", "./copia-nulo"});
            QCOMPARE(r.estado, 0);
            QVERIFY(::lstat((c / "copia-nulo").c_str(), &st) == 0 && S_ISCHR(st.st_mode));
        }

        // A named pipe nobody reads: refused at once, not waited on.
        QCOMPARE(::mkfifo((c / "tubo").c_str(), 0666), 0);
        // The chmod sets the mode the umask may have narrowed in mkfifo, so nobody can open the
        // pipe.
        QCOMPARE(::chmod((c / "tubo").c_str(), 0666), 0);
        r = velmora(c, {"--semilla", "7", "--exportar-tabla", "tubo", "--imagen", "j.png"}, m_nadie);
        QCOMPARE(r.estado, 1);
        QVERIFY2(r.errores.find("nadie lee") != std::string::npos, r.errores.c_str());
        // The pipe is refused before any other output is made.
        QVERIFY(!c.ficheros().contains("j.png"));
        QVERIFY(::lstat((c / "tubo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // Endless or huge input ends with one line; a pipe still works.
    void lecturaAcotada()
    {
        Carpeta c;
        // /dev/zero never ends, so the read stops at its limit with one line naming the limit, and
        // no picture is made.
        Salida r = velmora(c, {"--tabla", "/dev/zero", "--imagen", "i.png"}, m_nadie);
        QCOMPARE(r.estado, 1);
        QVERIFY2(unaLinea(r), r.errores.c_str());
        QVERIFY2(r.errores.find("demasiado grande") != std::string::npos, r.errores.c_str());
        QVERIFY(r.errores.find("8 MiB") != std::string::npos);
        QVERIFY(c.ficheros().isEmpty());

        // Both "-" and /dev/stdin read the table from the standard input.
        for (const char *entrada : {"-", "/dev/stdin"}) {
            r = velmora(c, {"--tabla", entrada, "--exportar-tabla", "-"}, m_nadie, kTabla);
            QCOMPARE(r.estado, 0);
            // The table is written back with masses as 2e+31 and a velocidad column of 0.
            QVERIFY2(r.salida.find("\n-100,0,2e+31,9,0\n100,0,2e+31,12,0\n") != std::string::npos, r.salida.c_str());
        }
        r = velmora(c, {"--help"});
        QVERIFY(r.salida.find("8 MiB") != std::string::npos);
    }

    // Names that are not UTF-8, and as long as a folder allows.
    void cualquierNombre()
    {
        Carpeta c;
        // The bytes after \xf1 and \xe9 make names that are not UTF-8; the literal is split so
        // that the 'a' is not read as part of the hex escape.
        const std::string latin1 = "tabla\xf1" "a.csv", salida = "sal\xe9.csv";
        // 251 characters plus ".png" make 255 bytes.
        const std::string larga = std::string(251, 'n') + ".png";
        escribir(c / latin1, kTabla);
        const Salida r = velmora(c, {"--tabla", latin1, "--exportar-tabla", salida, "--imagen", larga}, m_nadie);
        QCOMPARE(r.estado, 0);
        QVERIFY2(r.errores.empty(), r.errores.c_str());
        QVERIFY(leer(c / salida).find("100,0,2e+31,12,0") != std::string::npos);
        // The picture must begin with the PNG signature bytes.
        QVERIFY(leer(c / larga).rfind("\x89PNG", 0) == 0);
        QCOMPARE(c.ficheros().size(), 3);

        // A message names it with its odd bytes escaped.
        const Salida mal = velmora(c, {"--tabla", "no\xff" "existe.csv", "--imagen", "i.png"}, m_nadie);
        QCOMPARE(mal.estado, 1);
        QVERIFY2(unaLinea(mal), mal.errores.c_str());
        QVERIFY(mal.errores.find("«no\\xFFexiste.csv»: el fichero no existe") != std::string::npos);
    }

    // The shipped fields and the field's numbers from the command line, with
    // every other output; refusals write nothing.
    void ejemplosYValores()
    {
        Carpeta c;
        Salida r = velmora(c, {"--ejemplos"}, m_nadie);
        QCOMPARE(r.estado, 0);
        // trimmed() drops the tab after "binaria"; each name must begin a line and be followed by
        // spaces and a description.
        for (const char *nombre : {"binaria\t", "sistema-solar", "tres-en-linea", "cumulo", "azar-500"})
            QVERIFY2(QString::fromStdString(r.salida).contains(QRegularExpression(QStringLiteral("(^|\n)") +
                                                                                  QString(nombre).trimmed() + " +\\S")),
                     nombre);
        r = velmora(c, {"--ejemplo", "binaria", "--exportar-tabla", "-", "--valores-campos", "v.npy", "--mapa", "m.png"},
                    m_nadie);
        QCOMPARE(r.estado, 0);
        QVERIFY(r.salida.rfind("posicionX,posicionY,masa,color,velocidad\n-800,0,1.99e+31,14,0\n", 0) == 0);
        // The table went to the standard output, so only the map and the values file are in the
        // folder.
        QCOMPARE(c.ficheros(), QStringList({"m.png", "v.npy"}));
        // The values file must begin with the NumPy format's magic bytes.
        QVERIFY(leer(c / "v.npy").rfind("\x93NUMPY", 0) == 0);

        r = velmora(c, {"--semilla", "8", "--estrellas", "7", "--valores-mapa", "-"}, m_nadie);
        QCOMPARE(r.estado, 0);
        QVERIFY(r.salida.rfind("x,y,tiron,gris\n-3127.5,2527.5,", 0) == 0);
        // One header line plus 50953 grid points.
        QCOMPARE(std::count(r.salida.begin(), r.salida.end(), '\n'), 50954);

        // Each set is refused: an unknown example, an example with a seed, a map-values name
        // ending in .txt, two outputs to the standard output, and two outputs naming one file.
        for (const std::vector<std::string> &mal : std::vector<std::vector<std::string>>{
                 {"--ejemplo", "binario", "--imagen", "i.png"},
                 {"--ejemplo", "binaria", "--semilla", "3", "--imagen", "i.png"},
                 {"--semilla", "3", "--valores-mapa", "v.txt"},
                 {"--semilla", "3", "--valores-mapa", "-", "--exportar-tabla", "-"},
                 {"--semilla", "3", "--valores-mapa", "v.csv", "--valores-campos", "./v.csv"}}) {
            r = velmora(c, mal, m_nadie);
            QCOMPARE(r.estado, 2);
            QVERIFY2(unaLinea(r), r.errores.c_str());
        }
        // After the refusals the folder holds the same two files as before.
        QCOMPARE(c.ficheros(), QStringList({"m.png", "v.npy"}));
        // A table of a spreadsheet, with the values of both grids.
        escribir(c / "hoja.csv", "Posición X;Posición Y;Masa;Color\r\n0;0;1,5E+31;3\r\n");
        r = velmora(c, {"--tabla", "hoja.csv", "--valores-mapa", "v.csv", "--valores-campos", "w.csv"}, m_nadie);
        QCOMPARE(r.estado, 0);
        QVERIFY(leer(c / "w.csv").rfind("x,y,estrella\n-3127.5,2527.5,0\n", 0) == 0);
        QCOMPARE(c.ficheros(), QStringList({"hoja.csv", "m.png", "v.csv", "v.npy", "w.csv"}));
    }

    // Every reason in Spanish under the C locale, every quoted value short
    // and on one line.
    void motivosEnEspanol_data()
    {
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QByteArray>("motivo");
        // Each row gives the arguments, the exit status expected and a piece the message must
        // contain.
        QTest::addRow("bucle de enlaces") << QByteArrayList{"--tabla", "bucle", "--imagen", "i.png"} << 1
                                          << QByteArray("hay demasiados niveles de enlaces simbólicos");
        QTest::addRow("nombre largo") << QByteArrayList{"--semilla", "1", "--imagen", QByteArray(300, 'n') + ".png"}
                                      << 1 << QByteArray("el nombre del fichero es demasiado largo");
        QTest::addRow("salto de línea") << QByteArrayList{"--estrellas", "1\n0"} << 2 << QByteArray("«1\\n0»");
        // A value of 100000 digits is quoted only by its first 40 and an ellipsis.
        QTest::addRow("valor enorme") << QByteArrayList{"--semilla", QByteArray(100000, '7')} << 2
                                      << QByteArray("«7777777777777777777777777777777777777777…»");
        QTest::addRow("más menos en la tabla") << QByteArrayList{"--tabla", "signos.csv", "--imagen", "i.png"} << 1
                                               << QByteArray("línea 2, columna «posicionX»: «+-1» no es un número");
        QTest::addRow("nulo en la tabla") << QByteArrayList{"--tabla", "nulo.csv", "--imagen", "i.png"} << 1
                                          << QByteArray("línea 3, columna «masa»: «1e\\x0031» no es un número");
    }
    void motivosEnEspanol()
    {
        QFETCH(QByteArrayList, args);
        QFETCH(int, estado);
        QFETCH(QByteArray, motivo);
        Carpeta c;
        QCOMPARE(::symlink("bucle", (c / "bucle").c_str()), 0);
        escribir(c / "signos.csv", "posicionX,posicionY,masa,color\n+-1,0,1e31,3\n");
        // The length is given explicitly, so the string keeps going past the embedded NUL.
        escribir(c / "nulo.csv", std::string("posicionX,posicionY,masa,color\n0,0,1e31,3\n0,0,1e\0" "31,3\n", 53));
        std::vector<std::string> v;
        for (const QByteArray &a : args)
            v.push_back(a.toStdString());
        const Salida r = velmora(c, v, m_nadie);
        QCOMPARE(r.estado, estado);
        QVERIFY2(unaLinea(r), r.errores.c_str());
        QVERIFY2(r.errores.find(motivo.toStdString()) != std::string::npos, r.errores.c_str());
        // Every message stays under 300 bytes, even for the 100000-digit value.
        QVERIFY(r.errores.size() < 300);
        QVERIFY(!c.ficheros().contains("i.png"));
    }

private:
    // Whether the program runs as nobody in the current global row; set by init.
    bool m_nadie = false;
};

QTEST_GUILESS_MAIN(TstSalidas)
#include "tst_salidas.moc"
