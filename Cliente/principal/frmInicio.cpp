/*
 * Shows a frameless splash window with the emblem and bilingual titles, then holds the program for
 * a set time. Cargar shows the window and fills in the version. When cActOnline's ActOnline
 * returns 1, it shows a searching label while ComprobarActualizacion runs. Either way it then
 * waits until a deadline taken before that check.
 */
#include "principal/frmInicio.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "actualizacion/ActualizacionOnline.h"
#include "compartido/captions.h"
#include "compartido/emblema.h"
#include "compartido/general.h"
#include "compartido/reloj.h"

namespace oxalde {
namespace {

// How long the splash stays up, counted from Cargar. The longer span is used when the update check
// runs, so the check's own time falls inside it.
constexpr qint64 kDuracionMs = 3000;
constexpr qint64 kDuracionConComprobacionMs = 4000;

// A puntos of 0 keeps the label's own point size. Bold is set either way, so false clears any bold
// the default font had.
QLabel* Etiqueta(const QString& texto, QWidget* padre, int puntos = 0, bool negrita = false) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setWordWrap(true);
    QFont letra = etiqueta->font();
    if (puntos > 0) letra.setPointSize(puntos);
    letra.setBold(negrita);
    etiqueta->setFont(letra);
    return etiqueta;
}

}  // namespace

frmInicio::frmInicio(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmInicio"));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    auto* capas = new QVBoxLayout(marco);
    capas->setContentsMargins(24, 24, 24, 24);
    capas->setSpacing(10);
    auto* imagen = Nombrado(new QLabel(marco), "imgEmblema");
    imagen->setPixmap(PixmapEmblema(96));
    imagen->setAlignment(Qt::AlignCenter);
    capas->addWidget(imagen);
    capas->addWidget(Etiqueta(QStringLiteral("BEZ - Aldizkakoak ez diren aitorpenak"), marco, 14, true));
    capas->addWidget(Etiqueta(QStringLiteral("I.V.A. - Declaraciones no periódicas"), marco, 14, true));
    capas->addWidget(Etiqueta(QStringLiteral("731 eta 732 ereduak egiteko laguntza programa"), marco));
    capas->addWidget(Etiqueta(QStringLiteral("Programa de ayuda para los modelos 731 y 732"), marco));
    lblVersion_ = Nombrado(Etiqueta(QString(), marco), "lblVersion");
    capas->addWidget(lblVersion_);
    lblAct_ = Nombrado(Etiqueta(QStringLiteral("Eguneratzen / Buscando actualización ..."), marco), "LblAct");
    lblAct_->hide();
    capas->addWidget(lblAct_);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(marco);
    setFixedWidth(460);
}

// The version is appended straight after the caption, with no space between them.
void frmInicio::MostrarVersion() { lblVersion_->setText(QStringLiteral("Bertsioa/Versión") + VersionPrograma); }

void frmInicio::Cargar() {
    show();
    MostrarVersion();
    Reloj& reloj = RelojActual();
    qint64 limite = reloj.AhoraMs() + kDuracionMs;
    if (cActOnline::Instancia().ActOnline() == 1) {
        // The deadline is taken before the check runs, so a check of 1500 ms leaves about 2500 ms
        // of splash after it.
        limite = reloj.AhoraMs() + kDuracionConComprobacionMs;
        lblAct_->show();
        ComprobarActualizacion();
        lblAct_->hide();
    }
    EsperarHasta(limite);
}

}  // namespace oxalde
