/*
 * Builds the fixed-size about dialog. It shows an emblem beside the title, version and
 * description, a fixed name between two sunken lines, and an OK button that accepts. The texts are
 * taken from the string table once the layout is built.
 */
#include "principal/frmAbout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "controles/controles.h"
#include "compartido/emblema.h"
#include "compartido/general.h"

namespace oxalde {
namespace {

// Every label made here wraps its words, so the width fixed below bounds the title and description
// and lets them grow in height instead.
QLabel* Etiqueta(const char* nombre, QWidget* padre) {
    auto* etiqueta = Nombrado(new QLabel(padre), nombre);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent),
      lblTitle_(Etiqueta("lblTitle", this)),
      lblVersion_(Etiqueta("lblVersion", this)),
      lblDescription_(Etiqueta("lblDescription", this)),
      cmdOK_(Nombrado(new QPushButton(this), "cmdOK")) {
    setObjectName(QStringLiteral("frmAbout"));
    auto* picIcon = Etiqueta("picIcon", this);
    picIcon->setPixmap(PixmapEmblema(48));
    Negrita(lblTitle_);
    auto* fijo = Etiqueta("lblFijo", this);
    fijo->setText(QStringLiteral("Quelvarin"));

    auto* capas = new QGridLayout(this);
    // The emblem spans rows 0 to 2 of column 0 and stays at the top, beside the three text rows.
    capas->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    capas->addWidget(lblTitle_, 0, 1);
    capas->addWidget(lblVersion_, 1, 1);
    capas->addWidget(lblDescription_, 2, 1);
    capas->addWidget(LineaHundida(this), 3, 0, 1, 2);
    capas->addWidget(fijo, 4, 0, 1, 2);
    capas->addWidget(LineaHundida(this), 5, 0, 1, 2);
    capas->addWidget(cmdOK_, 6, 1, Qt::AlignRight);
    for (QLabel* texto : {lblTitle_, lblDescription_}) texto->setFixedWidth(380);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
    capas->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    setWindowTitle(QStringLiteral("Acerca de Quelvarin"));
    lblTitle_->setText(Cadena(kIdAcercaTitulo));
    // The program version fills the lowest-numbered place marker in the version text.
    lblVersion_->setText(Cadena(kIdAcercaVersion).arg(VersionPrograma));
    lblDescription_->setText(Cadena(kIdAcercaDescripcion));
    cmdOK_->setText(Cadena(kIdBotonAceptar));
}

}  // namespace oxalde
