#include <QCryptographicHash>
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
        auto& dialogo = dynamic_cast<QFileDialog&>(d);
        dialogo.show();
        auto* lista = prueba::Control<QTreeView>(&dialogo);
        const QModelIndex raiz = lista->rootIndex();
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista->model()->rowCount(raiz) == 2; }));
        for (int f = 0; f < lista->model()->rowCount(raiz); ++f)
            if (const QModelIndex i = lista->model()->index(f, 0, raiz); i.data().toString() == "otro.txt")
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
        QPushButton* abrir = prueba::Control<QDialogButtonBox>(&dialogo)->button(QDialogButtonBox::Open);
        QTest::mouseClick(abrir, Qt::LeftButton);
        return dialogo.result();
    };
    EXPECT_EQ(oxalde::ElegirFichero(nullptr, {"Archivo a importar...", carpeta.path() + "/", "Contri.txt", false}),
              elegido);
    EXPECT_EQ(Contenido(hogar), antes);
    EXPECT_TRUE(QFile::exists(carpeta.filePath(".qt/QtProject.conf")));
}

}  // namespace
