/*
 * Swaps the toolkit's system translation for the one of the new language and keeps the program's
 * own file-dialog texts in front of it. Both translators live in function statics, so each call
 * removes what the previous call installed.
 */
#include "compartido/traduccion_toolkit.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "compartido/CEntrada.h"
#include "compartido/textos_toolkit.h"

namespace oxalde {

void TraducirToolkit(const QString& letra) {
    static QPointer<QTranslator> instalada;
    static QPointer<QTranslator> propia;
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* nueva = new QTranslator(QCoreApplication::instance());
    // Basque falls back to Spanish when its file is missing; any other letter loads Spanish.
    const bool cargada = (letra == kEuskera && nueva->load(QStringLiteral("qtbase_eu"), carpeta)) ||
                         nueva->load(QStringLiteral("qtbase_es"), carpeta);
    if (instalada) {
        QCoreApplication::removeTranslator(instalada);
        delete instalada;
    }
    if (cargada) {
        QCoreApplication::installTranslator(nueva);
        instalada = nueva;
    } else {
        delete nueva;
    }
    // The program's own words for the file dialog, asked before the toolkit's translation.
    if (!QCoreApplication::instance()) return;
    if (!propia) propia = new TextosToolkit(QCoreApplication::instance());
    // The translator is removed and installed again because Qt asks the most recently installed
    // one first, which keeps it ahead of the one just installed.
    QCoreApplication::removeTranslator(propia);
    QCoreApplication::installTranslator(propia);
}

}  // namespace oxalde
