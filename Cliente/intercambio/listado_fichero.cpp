#include "intercambio/listado_fichero.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "compartido/cFecha.h"
#include "compartido/cadenas.h"
#include "compartido/general.h"

namespace oxalde {
namespace {

enum Columna { kTamano = 1, kFecha = 3 };

// The size and date columns of the toolkit's model, which writes both in the system's locale.
class TamanoYFecha : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol) const override {
        if (rol != Qt::DisplayRole || (indice.column() != kTamano && indice.column() != kFecha))
            return QIdentityProxyModel::data(indice, rol);
        const auto* modelo = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex origen = mapToSource(indice);
        if (indice.column() == kTamano) {
            return modelo->isDir(origen) ? QString() : idioma_.formattedDataSize(modelo->size(origen));
        }
        const QDateTime cuando = modelo->lastModified(origen);
        if (!cuando.isValid()) return QString();
        return cFecha::Instancia().LongToString(cFecha::Long(cuando.date())) + cuando.toString(u" HH:mm");
    }

private:
    // The language in force while the dialog is open.
    const QLocale idioma_{DesplIdioma == 0 ? QLocale::Spanish : QLocale::Basque};
};

}  // namespace

QString TiposDeFichero::type(const QFileInfo& info) const {
    if (info.isDir()) return Cadena(kIdTipoCarpeta);
    if (info.isExecutable()) return Cadena(kIdTipoEjecutable);
    const QString extension = info.suffix().toUpper();
    return extension.isEmpty() ? Cadena(kIdTipoFichero) : Cadena(kIdTipoFicheroDe).arg(extension);
}

void ListarEnElIdioma(QFileDialog& dialogo, TiposDeFichero& tipos) {
    dialogo.setIconProvider(&tipos);
    // The entries the dialog has already met, the folders of the path it opens on among them, are
    // named again by these types.
    if (auto* modelo = dialogo.findChild<QFileSystemModel*>()) {
        QEvent cambio(QEvent::LanguageChange);
        QCoreApplication::sendEvent(modelo, &cambio);
    }
    dialogo.setProxyModel(new TamanoYFecha(&dialogo));
}

}  // namespace oxalde
