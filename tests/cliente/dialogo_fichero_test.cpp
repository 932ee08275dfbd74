#include <QCryptographicHash>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QtEndian>
#include <dlfcn.h>
#include <set>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeView>

#include "cliente/ficheros_prueba.h"
#include "cliente/prueba.h"
#include "cliente/ventana_prueba.h"
#include "compartido/CEntrada.h"
#include "compartido/textos_toolkit.h"
#include "intercambio/dialogo_fichero.h"

namespace {

using DialogoFichero = prueba::Principal;

// What the dialog says in each language: its labels and buttons, the headers of its listing, the type of
// each entry, the size of Contri.txt and the layout of the dates.
struct Idioma {
    const char* letra;
    std::vector<const char*> etiquetas;
    const char* cabecera;
    const char* tipos;
    const char* tamano;
    const char* fecha;
};

const Idioma kIdiomas[] = {
    {"C", {"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:", "&Abrir", "Cancelar"},
     "Nombre|Tamaño|Tipo|Última modificación",
     "..=Carpeta|Contri.txt=Fichero TXT|calcular=Ejecutable|libcomun.so=Fichero SO|subcarpeta=Carpeta|"
     "un fichero de nombre largo.dat=Fichero DAT",
     "12,06 KiB", "dd/MM/yyyy HH:mm"},
    {"E", {"Begiratu hemen:", "&Fitxategiaren izena:", "Fitxategi mota:", "&Ireki", "Utzi"},
     "Izena|Tamaina|Mota|Azken aldaketa",
     "..=Karpeta|Contri.txt=TXT fitxategia|calcular=Exekutagarria|libcomun.so=SO fitxategia|subcarpeta=Karpeta|"
     "un fichero de nombre largo.dat=DAT fitxategia",
     "12,06 KiB", "yyyy/MM/dd HH:mm"},
};

// A program and a library as the system's file types know them, by their first bytes.
QByteArray Elf(char tipo) { return QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(9, '\0') + tipo + '\0'; }

// The toolkit's file dialog, as the import opens it, in either language of the program: its own
// words in that language and none in English, the title and the filter as the program gives them,
// the dates as the program writes them, and every column of the listing whole.
TEST_F(DialogoFichero, EnElIdiomaYConSusColumnasEnteras) {
    const QString programa = carpeta.filePath("calcular");
    ASSERT_TRUE(prueba::Escribir(carpeta.filePath("Contri.txt"), QByteArray(12345, 'x')) &&
                prueba::Escribir(carpeta.filePath("un fichero de nombre largo.dat"), "y") &&
                prueba::Escribir(carpeta.filePath("libcomun.so"), Elf(3)) && prueba::Escribir(programa, Elf(2)) &&
                QFile::setPermissions(programa, QFile::permissions(programa) | QFile::ExeOwner) &&
                QDir(carpeta.path()).mkdir("subcarpeta"));
    const QRegularExpression ingles("\\b(folder|file|library|executable|look|open|cancel|name|size|type|date|"
                                    "modified|back|forward|view|Dec)\\b", QRegularExpression::CaseInsensitiveOption);
    for (const Idioma& idioma : kIdiomas) {
        SCOPED_TRACE(idioma.letra);
        oxalde::CEntrada::Instancia().IDI(idioma.letra);
        QStringList textos, cabecera, tipos;
        QString titulo, tamano;
        alModal = [&](QDialog& d) {
            auto& dialogo = dynamic_cast<QFileDialog&>(d);
            dialogo.show();
            auto* lista = prueba::Control<QTreeView>(&dialogo);
            const QAbstractItemModel* modelo = lista->model();
            EXPECT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(lista->rootIndex()) == 5; }));
            titulo = dialogo.windowTitle() + "|" + dialogo.nameFilters().join(';');
            for (const QLabel* l : dialogo.findChildren<QLabel*>())
                if (l->isVisible()) textos << l->text();
            for (const QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
                if (b->isVisible()) textos << b->text() << b->toolTip();
            const auto celda = [&](int f, int c) { return modelo->index(f, c, lista->rootIndex()).data().toString(); };
            for (int f = 0; f < modelo->rowCount(lista->rootIndex()); ++f) {
                const QFileInfo fichero(carpeta.filePath(celda(f, 0)));
                tipos << celda(f, 0) + "=" + celda(f, 2);
                if (celda(f, 0) == "Contri.txt") tamano = celda(f, 1);
                EXPECT_EQ(celda(f, 3).toStdString(), fichero.lastModified().toString(idioma.fecha).toStdString());
            }
            const QHeaderView* columnas = lista->header();
            for (int c = 0; c < columnas->count(); ++c) {
                cabecera << modelo->headerData(c, Qt::Horizontal).toString();
                EXPECT_GE(columnas->sectionSize(c), static_cast<const QAbstractItemView*>(lista)->sizeHintForColumn(c))
                    << "column " << c;
            }
            EXPECT_LE(columnas->length(), lista->viewport()->width());
            // One folder up, at once, the folder it opened on ("..") is named as any other folder.
            QTest::mouseClick(prueba::Control<QToolButton>(&dialogo, "toParentButton"), Qt::LeftButton);
            for (int f = 0; f < modelo->rowCount(lista->rootIndex()); ++f)
                if (celda(f, 0) == QFileInfo(carpeta.path()).fileName()) tipos << "..=" + celda(f, 2);
            dialogo.reject();
            return dialogo.result();
        };
        EXPECT_EQ(oxalde::ElegirFichero(nullptr, {"Archivo a importar...", carpeta.path() + "/", "Contri.txt", false}),
                  "");
        EXPECT_EQ(titulo, "Archivo a importar...|*.txt (*)");
        for (const char* texto : idioma.etiquetas)
            EXPECT_TRUE(textos.contains(texto)) << texto << " in " << textos.join(" | ").toStdString();
        tipos.sort();
        EXPECT_EQ(cabecera.join('|').toStdString(), idioma.cabecera);
        EXPECT_EQ(tipos.join('|').toStdString(), idioma.tipos);
        EXPECT_EQ(tamano.toStdString(), idioma.tamano);
        for (const QString& texto : textos + cabecera + tipos)
            EXPECT_FALSE(ingles.match(texto).hasMatch()) << texto.toStdString();
    }
}

// What the toolkit's own catalogue of translations (a .qm file) translates: its contexts and texts.
struct TextoDelToolkit {
    QByteArray contexto;
    QByteArray texto;
};
std::vector<TextoDelToolkit> Catalogo(const QByteArray& qm) {
    const auto largo = [](const QByteArray& b, qsizetype i) { return qFromBigEndian<quint32>(b.constData() + i); };
    QByteArray mensajes;  // the block of messages (tag 0x69), after the file's 16-byte mark
    for (qsizetype i = 16; i + 5 <= qm.size(); i += 5 + largo(qm, i + 1))
        if (quint8(qm[i]) == 0x69) mensajes = qm.mid(i + 5, largo(qm, i + 1));
    std::vector<TextoDelToolkit> textos(1);
    for (qsizetype i = 0; i + 1 < mensajes.size();) {
        const int campo = quint8(mensajes[i++]);  // 1 ends a message; 6 its text, 7 its context
        if (campo == 1) {
            textos.emplace_back();
            continue;
        }
        if (i + 4 > mensajes.size()) break;
        const quint32 n = largo(mensajes, i) == 0xFFFFFFFF ? 0 : largo(mensajes, i);
        if (campo == 6) textos.back().texto = mensajes.mid(i + 4, n);
        if (campo == 7) textos.back().contexto = mensajes.mid(i + 4, n);
        i += 4 + n;
    }
    return textos;
}

// The bytes of the toolkit's library that holds `simbolo`.
QByteArray BibliotecaDe(const void* simbolo) {
    Dl_info donde{};
    EXPECT_NE(dladdr(simbolo, &donde), 0);
    return prueba::Leer(QString::fromLocal8Bit(donde.dli_fname));
}

// Every text the toolkit gives the file dialog, its boxes, their buttons and its menus, as its own
// catalogue lists them (those its libraries still hold; key names excepted), reads in Basque.
TEST_F(DialogoFichero, CadaTextoQueMuestraTieneSuEuskera) {
    QFile catalogo(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm");
    if (!catalogo.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no catalogue of the toolkit: qt6-translations-l10n";
    const QByteArray bibliotecas =
        BibliotecaDe(&QFileDialog::staticMetaObject) + BibliotecaDe(&QFileSystemModel::staticMetaObject);
    const std::set<QByteArray> contextos = {"QFileDialog", "QFileSystemModel", "QPlatformTheme", "QLineEdit",
                                            "QScrollBar"};
    oxalde::CEntrada::Instancia().IDI("E");
    const oxalde::TextosToolkit textos;
    int vistos = 0;
    for (const auto& [contexto, texto] : Catalogo(catalogo.readAll())) {
        const bool tecla = texto.contains('+') && !QKeySequence(QString(texto), QKeySequence::PortableText).isEmpty();
        if (!contextos.count(contexto) || !bibliotecas.contains(texto + '\0') || tecla) continue;
        ++vistos;
        EXPECT_FALSE(textos.translate(contexto, texto, nullptr, -1).isEmpty())
            << contexto.data() << ": " << texto.data();
    }
    EXPECT_GT(vistos, 80);
}

// Clicks the entry `nombre` of the dialog's listing, as a user chooses it, once it lists `filas` entries.
void ElegirEnLista(QDialog& d, int filas, const QString& nombre) {
    auto* lista = prueba::Control<QTreeView>(&d);
    const QModelIndex raiz = lista->rootIndex();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista->model()->rowCount(raiz) == filas; }));
    for (int f = 0; f < filas; ++f)
        if (const QModelIndex i = lista->model()->index(f, 0, raiz); i.data().toString() == nombre)
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
}

// The box of a name that is no file, as the user meets it, in Basque.
TEST_F(DialogoFichero, FicheroQueNoExisteEnEuskera) {
    oxalde::CEntrada::Instancia().IDI("E");
    ASSERT_TRUE(prueba::Escribir(carpeta.filePath("ez_dago.txt"), "x"));
    QString aviso;
    QStringList botones;
    QTimer usuario;  // reads the box and closes it
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        aviso = caja->text();
        for (const QAbstractButton* b : caja->buttons()) botones << b->text();
        caja->close();
    });
    alModal = [&](QDialog& d) {
        d.show();
        // The file chosen goes before Open is pressed (another program took it away).
        ElegirEnLista(d, 1, "ez_dago.txt");
        QFile::remove(carpeta.filePath("ez_dago.txt"));
        usuario.start(0);
        QTest::mouseClick(prueba::Control<QDialogButtonBox>(&d)->button(QDialogButtonBox::Open), Qt::LeftButton);
        usuario.stop();
        d.reject();
        return d.result();
    };
    EXPECT_EQ(oxalde::ElegirFichero(nullptr, {"Archivo a importar...", carpeta.path() + "/", "Contri.txt", false}), "");
    EXPECT_EQ(aviso.toStdString(),
              "ez_dago.txt\nEz da fitxategia aurkitu.\nEgiaztatu fitxategiaren izena zuzena dela.");
    EXPECT_EQ(botones, QStringList{"&Ados"});
}

// Every file and folder under the folder, a file with a digest of its bytes, one a line.
std::string Contenido(const QString& carpeta) {
    QStringList lineas;
    for (QDirIterator i(carpeta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         i.hasNext();) {
        const QString ruta = i.next();
        lineas << ruta + ' ' + QCryptographicHash::hash(prueba::Leer(ruta), QCryptographicHash::Md5).toHex();
    }
    lineas.sort();
    return lineas.join('\n').toStdString();
}

// A file chosen as a user chooses it (a click on it in the listing, then Open) adds and changes
// nothing in the user's home (the test run's own): what the toolkit keeps of the dialog stays in
// the program's folder.
TEST_F(DialogoFichero, EligeSinEscribirEnElHogar) {
    const QString elegido = carpeta.filePath("otro.txt");
    ASSERT_TRUE(prueba::Escribir(carpeta.filePath("Contri.txt"), "x") && prueba::Escribir(elegido, "y"));
    const QString hogar = qEnvironmentVariable("HOME");
    const std::string antes = Contenido(hogar);
    alModal = [&](QDialog& d) {
        d.show();
        ElegirEnLista(d, 2, "otro.txt");
        QTest::mouseClick(prueba::Control<QDialogButtonBox>(&d)->button(QDialogButtonBox::Open), Qt::LeftButton);
        return d.result();
    };
    EXPECT_EQ(oxalde::ElegirFichero(nullptr, {"Archivo a importar...", carpeta.path() + "/", "Contri.txt", false}),
              elegido);
    EXPECT_EQ(Contenido(hogar), antes);
    EXPECT_TRUE(QFile::exists(carpeta.filePath(".qt/QtProject.conf")));
}

}  // namespace
