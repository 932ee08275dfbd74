/*
 * The taxpayer import window. Form_Load proposes Contri.txt in the program's folder, hides the
 * error notice, writes the captions and shows every counter as 0. The folder button changes the
 * path only through PonerRuta, which keeps the model and the read-only box in step. Accept runs
 * ImportarFichero with the automatic box and a message-box question. A failure raised before any
 * line is read only shows a message. Otherwise Terminar shows the counters, hides Accept, renames
 * Cancel to Salir and locks the path, then grows the window and closes with one message.
 */
#include "intercambio/frmimport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "intercambio/dialogo_fichero.h"
#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "compartido/etiqueta_ruta.h"
#include "compartido/general.h"
#include "compartido/imagenes.h"
#include "compartido/mensajes.h"
#include "compartido/mostrar_error.h"
#include "compartido/ventana_principal.h"
#include "compartido/procedimientos.h"

namespace oxalde {
namespace {

// The counters in the order of the value labels, with their captions.
constexpr Caption kCaptions[] = {
    {"", 130},           {"Label5", 128},      {"imgmodi", 128, Propiedad::Consejo}, {"chkauto", 131},
    {"Frame2", 129},     {"etiquetas(0)", 132}, {"etiquetas(1)", 133}, {"etiquetas(2)", 134},
    {"etiquetas(3)", 135}, {"etiquetas(4)", 136}, {"cmdace", 118},      {"cmdace", 130, Propiedad::Consejo},
    {"cmdcan", 119},     {"cmdcan", 137, Propiedad::Consejo},
};
// Pointers to the counters, in the order of the value labels and of captions 132 to 136: for
// example, valores_[2] shows incorrectos. Reordering either list without the other puts numbers
// beside the wrong captions.
constexpr qint32 ContadoresImportacion::*kValores[5] = {
    &ContadoresImportacion::total, &ContadoresImportacion::importados, &ContadoresImportacion::incorrectos,
    &ContadoresImportacion::sustituidos, &ContadoresImportacion::ignorados};

// Messages for the failures before the first line.
QString TextoFallo(const vb::Error& e) {
    // The two failures the import names get their own messages; any other error shows its number
    // followed by its description.
    if (e.Number() == vb::errArchivoInexistente) return Cadena(kIdMsgFicheroNoExiste);
    if (e.Number() == vb::errArchivoAbierto) return Cadena(kIdMsgFicheroAbierto);
    return QStringLiteral("ERROR Nº: ") + QString::number(e.Number()) + QStringLiteral(": ") + DescripcionFallo(e);
}

// The replace-or-keep question in a message box, No by default; the question proper on a line
// of its own (the toolkit's boxes break lines at LF, not at a lone CR).
class PreguntaVentana : public PreguntaSustitucion {
public:
    explicit PreguntaVentana(QString titulo) : titulo_(std::move(titulo)) {}
    // The answer counts as Yes only when the Yes button is pressed; vbDefaultButton2 makes No the
    // default, so pressing Enter keeps the registered taxpayer.
    bool Sustituir(const QString& dni) override {
        const QString texto = Cadena(kIdPreguntaSustituirDeclarante).arg(dni);
        return MsgBox(texto, vbYesNo | vbQuestion | vbDefaultButton2, titulo_) == vbYes;
    }

private:
    QString titulo_;
};

}  // namespace

frmimport::frmimport(QWidget* parent)
    : VentanaHija(QStringLiteral("frmimport"), parent),
      FraImportar_(new QGroupBox(this)),
      Frame2_(Nombrado(new QGroupBox(this), "Frame2")),
      FraErrores_(new QGroupBox(this)),
      Label5_(Nombrado(new QLabel(FraImportar_), "Label5")),
      txtruta_(new QLineEdit(FraImportar_)),
      imgmodi_(Nombrado(new QToolButton(FraImportar_), "imgmodi")),
      chkauto_(Nombrado(new QCheckBox(FraImportar_), "chkauto")),
      cmdace_(Nombrado(new QPushButton(this), "cmdace")),
      cmdcan_(Nombrado(new QPushButton(this), "cmdcan")),
      imgerror_(new QLabel(FraErrores_)),
      lblError_(new QLabel(FraErrores_)),
      lblError2_(new EtiquetaRuta(FraErrores_)) {
    // The path changes only through the dialog: the box never keeps the focus.
    txtruta_->setReadOnly(true);
    txtruta_->setFocusPolicy(Qt::NoFocus);
    txtruta_->setMinimumWidth(360);
    imgmodi_->setAutoRaise(true);
    auto* fichero = new QGridLayout(FraImportar_);
    fichero->addWidget(Label5_, 0, 0, 1, 2);
    fichero->addWidget(txtruta_, 1, 0);
    fichero->addWidget(imgmodi_, 1, 1);
    fichero->addWidget(chkauto_, 2, 0, 1, 2);

    auto* resultados = new QGridLayout(Frame2_);
    // The object names "etiquetas(0)" to "etiquetas(4)" are how EscribirCaptions finds these
    // labels in kCaptions. The empty third column takes the extra width, so each value stays next
    // to its caption.
    for (int i = 0; i < 5; ++i) {
        etiquetas_[i] = Nombrado(new QLabel(Frame2_), QStringLiteral("etiquetas(%1)").arg(i));
        valores_[i] = new QLabel(Frame2_);
        valores_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valores_[i]->setMinimumWidth(60);
        resultados->addWidget(etiquetas_[i], i, 0);
        resultados->addWidget(valores_[i], i, 1);
    }
    resultados->setColumnStretch(2, 1);

    imgerror_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    lblError_->setText(QStringLiteral("Consulte el fichero para  visualizar los errores de importación :"));
    auto* errores = new QGridLayout(FraErrores_);
    errores->addWidget(imgerror_, 0, 0, 2, 1, Qt::AlignTop);
    errores->addWidget(lblError_, 0, 1);
    errores->addWidget(lblError2_, 1, 1);
    errores->setColumnStretch(1, 1);

    cmdace_->setIcon(QIcon(ImgBotones(11)));
    cmdcan_->setIcon(QIcon(ImgBotones(9)));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdace_);
    botones->addWidget(cmdcan_);

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(FraImportar_);
    capas->addWidget(Frame2_);
    capas->addWidget(FraErrores_);
    capas->addStretch();
    capas->addLayout(botones);

    connect(imgmodi_, &QToolButton::clicked, this, &frmimport::imgmodi_Click);
    connect(cmdace_, &QPushButton::clicked, this, &frmimport::cmdace_Click);
    connect(cmdcan_, &QPushButton::clicked, this, &frmimport::cmdcan_Click);
}

void frmimport::Form_Load() {
    DeshabilitarMenus();
    PonerRuta(CarpetaPrograma() + QStringLiteral("/Contri.txt"));
    lblError_->hide();
    FraErrores_->hide();
    imgmodi_->setIcon(QIcon(ImgBotones(13)));
    Anadir_captions();
}

void frmimport::Form_Unload() { RefrescarMenuPrincipal(); }

void frmimport::Anadir_captions() {
    EscribirCaptions(*this, kCaptions);
    // Counters read 0 before any import; Terminar overwrites them only after a run that did not
    // throw.
    for (QLabel* valor : valores_) valor->setText(QStringLiteral("0"));
}

void frmimport::PonerRuta(const QString& ruta) {
    // Both places must be set together: the model keeps the path that the chooser opens on, while
    // cmdace_Click imports whatever the box shows.
    importar_.FICHEROAIMPORTAR(ruta);
    txtruta_->setText(ruta);
    txtruta_->setToolTip(ruta);
}

void frmimport::imgmodi_Click() {
    const QString ruta = importar_.FICHEROAIMPORTAR();
    const QString elegido = ElegirFichero(
        this, {QStringLiteral("Archivo a importar..."), ObtenerRuta(ruta), ObtenerNombreFichero(ruta), false});
    // A cancelled dialog returns an empty string, so only a result with a non-empty folder part
    // replaces the path.
    if (!ObtenerRuta(elegido).isEmpty()) PonerRuta(elegido);
}

void frmimport::cmdace_Click() {
    // The question lives on the stack for the whole import and titles its boxes with this window's
    // caption.
    PreguntaVentana pregunta(windowTitle());
    ResultadoImportacion resultado;
    try {
        // Only vb::Error is caught. It comes before the first line, so the window stays ready for
        // another attempt with nothing changed.
        resultado = ImportarFichero(txtruta_->text(), chkauto_->isChecked(), pregunta);
    } catch (const vb::Error& e) {
        MsgBox(TextoFallo(e));
        return;
    }
    Terminar(resultado);
}

void frmimport::Terminar(const ResultadoImportacion& r) {
    for (int i = 0; i < 5; ++i) valores_[i]->setText(QString::number(r.contadores.*kValores[i]));
    cmdcan_->setText(QStringLiteral("&Salir"));
    cmdace_->hide();
    imgmodi_->setEnabled(false);
    imgmodi_->setIcon(QIcon(ImgBotones(14)));
    // The error file is named only when at least one line was wrong. Lines that were merely
    // skipped write nothing worth showing.
    if (r.contadores.incorrectos > 0) {
        lblError_->show();
        FraErrores_->show();
        lblError2_->setText(r.ficheroErrores);
        lblError2_->setToolTip(r.ficheroErrores);
        lblError2_->show();
    }
    // This runs after the notice is shown, so the size it computes already includes the notice.
    Crecer();
    // A failure to write the error file is reported on its own. The closing message still follows,
    // because the counters remain valid.
    if (!r.falloErrores.isEmpty())
        MsgBox(QStringLiteral("ERROR Nº: %1: ").arg(vb::errAccesoArchivo) + r.ficheroErrores + QStringLiteral(": ") +
               r.falloErrores);
    // A register that may not be written stopped the import: that, naming it, is what the user
    // needs to know, not a count of lines that were never wrong.
    if (r.sinEscritura)
        MostrarError(*r.sinEscritura, this);
    else if (const auto m = MensajeFinal(r.contadores))
        MsgBox(m->texto, m->estilo, m->tituloVentana ? windowTitle() : QString());
}

// The frame keeps the size it was given: the window grows (never shrinks) to show whole what the
// import revealed, the error notice and the counters above it.
void frmimport::Crecer() {
    // Activating the layout first makes minimumSizeHint account for the widgets that were just
    // shown.
    layout()->activate();
    QWidget* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!marco) marco = this;
    // expandedTo only grows each dimension: a 500×300 frame with a 450×380 hint becomes 500×380.
    marco->resize(marco->size().expandedTo(marco->minimumSizeHint()));
}

void frmimport::cmdcan_Click() {
    Descargar();
    RefrescarMenuPrincipal();
}

}  // namespace oxalde
