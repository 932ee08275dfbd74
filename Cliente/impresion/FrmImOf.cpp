/*
 * Runs the print dialog for a form-731 or form-732 declaration, keeping the chosen options in the
 * shared cImOf record. The constructor loads the declaration named by the options, resets them to
 * an official print with both copies, and shows them on the widgets. Each click writes the record
 * first and then repaints from it, so the widgets and the Accept button always follow cImOf.
 * Accept checks for printers and the presentation date, then prints one copy per entry of
 * Copias(). On close, done() tries to return to the declarations window.
 */
#include "impresion/FrmImOf.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controles/CajaFecha.h"
#include "controles/controles.h"
#include "form731/cDatos731.h"
#include "form732/cDatos732.h"
#include "impresion/Impresora.h"
#include "compartido/cImOf.h"
#include "compartido/captions.h"
#include "compartido/claves_declaracion.h"
#include "compartido/imagenes.h"
#include "impresion/modelo731.h"
#include "impresion/modelo732.h"
#include "registro/cDecDatos.h"
#include "compartido/cDecResumen.h"
#include "compartido/ventana_principal.h"
#include "compartido/mostrar_error.h"
#include "compartido/cFecha.h"
#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "compartido/general.h"
#include "compartido/mensajes.h"
#include "compartido/modal.h"
#include "compartido/procedimientos.h"

namespace oxalde {
namespace {

// Earliest presentation date accepted, in the same long form that cFecha::StringToLong returns;
// ValidarFechaPresentacion rejects any earlier date with a message naming this one.
constexpr vb::Long kPrimeraFecha = 20020101;

// Today's date, converted to cFecha's long form and back to text, so the date box starts with a
// value in the text form cFecha produces.
QString Hoy() { return cFecha::Instancia().LongToString(cFecha::Long(QDate::currentDate())); }

// One copy of the declaration's form.
void ImprimirCopia(const QString& modelo, const QString& copia) {
    // Any model other than these two prints nothing and raises no error, so Accept would still
    // close the dialog.
    if (modelo == kModelo731) ImprimirModelo731(copia);
    if (modelo == kModelo732) ImprimirModelo732(copia);
}

}  // namespace

// Every widget gets this dialog or one of its group boxes as parent, so Qt deletes them with the
// dialog; the names Nombrado gives are the keys kCaptions uses to find each widget's caption.
FrmImOf::FrmImOf(QWidget* parent)
    : QDialog(parent),
      frameTipoImpreso_(Nombrado(new QGroupBox(this), "frameTipoImpreso")),
      fraDestinatario_(Nombrado(new QGroupBox(this), "fraDestinatario")),
      fraFechaPresentacion_(Nombrado(new QGroupBox(this), "fraFechaPresentacion")),
      optTipoImpreso_{Nombrado(new QRadioButton(frameTipoImpreso_), "optTipoImpreso0"),
                      Nombrado(new QRadioButton(frameTipoImpreso_), "optTipoImpreso1")},
      chkCopiaAdministracion_(Nombrado(new QCheckBox(fraDestinatario_), "chkCopiaAdministracion")),
      chkCopiaInformatica_(Nombrado(new QCheckBox(fraDestinatario_), "chkCopiaInformatica")),
      txtFechaPresentacion_(Nombrado(new CajaFecha(fraFechaPresentacion_), "txtFechaPresentacion")),
      btnAceptar_(Nombrado(new QPushButton(this), "btnAceptar")),
      btnCancelar_(Nombrado(new QPushButton(this), "btnCancelar")),
      PicAce_(Nombrado(new QToolButton(this), "PicAce")),
      Piccan_(Nombrado(new QToolButton(this), "Piccan")) {
    setObjectName(QStringLiteral("FrmImOf"));
    Disponer();
    // The lambda captures the index, so one handler serves both radio buttons: 0 for the official
    // print, 1 for the other type.
    for (int i = 0; i < 2; ++i)
        connect(optTipoImpreso_[i], &QRadioButton::clicked, this, [this, i] { optTipoImpreso_Click(i); });
    connect(chkCopiaAdministracion_, &QCheckBox::clicked, this, &FrmImOf::chkCopiaAdministracion_Click);
    connect(chkCopiaInformatica_, &QCheckBox::clicked, this, &FrmImOf::chkCopiaInformatica_Click);
    connect(btnAceptar_, &QPushButton::clicked, this, &FrmImOf::btnAceptar_Click);
    // The icon buttons run the same handlers as the text buttons, so the two ways of accepting or
    // cancelling cannot behave differently.
    connect(PicAce_, &QToolButton::clicked, this, &FrmImOf::btnAceptar_Click);
    connect(btnCancelar_, &QPushButton::clicked, this, &FrmImOf::btnCancelar_Click);
    connect(Piccan_, &QToolButton::clicked, this, &FrmImOf::btnCancelar_Click);
    // Load: the declaration is read first, so that a dialog that cannot read it changes nothing.
    InicializarOpciones();
    // InicializarOpciones must run before MostrarOpciones and ActualizarBotonAceptar, because both
    // of them read the options it has just reset.
    Anadir_captions();
    DeshabilitarMenus();
    MostrarOpciones();
    ActualizarBotonAceptar();
}

void FrmImOf::Disponer() {
    const QFont verdana(QStringLiteral("Verdana"), 8);
    QWidget* conVerdana[] = {frameTipoImpreso_, optTipoImpreso_[0], optTipoImpreso_[1], chkCopiaAdministracion_,
                             chkCopiaInformatica_, btnAceptar_, btnCancelar_};
    for (QWidget* w : conVerdana) w->setFont(verdana);

    auto* tipo = new QVBoxLayout(frameTipoImpreso_);
    tipo->addWidget(optTipoImpreso_[0]);
    tipo->addWidget(optTipoImpreso_[1]);
    auto* destino = new QVBoxLayout(fraDestinatario_);
    destino->addWidget(chkCopiaAdministracion_);
    destino->addWidget(chkCopiaInformatica_);
    auto* fecha = new QVBoxLayout(fraFechaPresentacion_);
    fecha->addWidget(txtFechaPresentacion_);
    txtFechaPresentacion_->setFixedWidth(110);

    for (QToolButton* b : {PicAce_, Piccan_}) {
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 32));
        b->setFocusPolicy(Qt::NoFocus);
    }
    Piccan_->setIcon(QIcon(ImgBotones(9)));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(PicAce_);
    botones->addWidget(btnAceptar_);
    botones->addSpacing(16);
    botones->addWidget(Piccan_);
    botones->addWidget(btnCancelar_);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(frameTipoImpreso_, 0, 0);
    rejilla->addWidget(fraDestinatario_, 0, 1);
    rejilla->addWidget(fraFechaPresentacion_, 1, 0, 1, 2);
    rejilla->addLayout(botones, 2, 0, 1, 2);
    // With a fixed size constraint, the dialog takes its layout's size hint and cannot be resized
    // by the user.
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmImOf::Anadir_captions() {
    static constexpr Caption kCaptions[] = {
        {"", 246},
        {"frameTipoImpreso", 240},
        {"optTipoImpreso0", 241},
        {"optTipoImpreso1", 242},
        {"fraDestinatario", 359},
        {"chkCopiaAdministracion", 244},
        {"chkCopiaInformatica", 243},
        {"fraFechaPresentacion", 358},
        {"btnAceptar", 118, Propiedad::Texto, 0, 3},
        {"btnCancelar", 119, Propiedad::Texto, 0, 4},
    };
    EscribirCaptions(*this, kCaptions);
    // Without a main window only the captions are written; done() hides this same print button
    // again when the dialog hands over to the declarations window.
    if (VentanaPrincipal* principal = VentanaPrincipal::Actual()) {
        QAction* imprimir = principal->Boton(6);
        imprimir->setToolTip(Cadena(kIdConsejoImpresora));
        imprimir->setVisible(true);
    }
}

// Whatever was chosen last time, every opening starts again from an official print with both
// copies and today's date.
void FrmImOf::InicializarOpciones() {
    cImOf& opciones = cImOf::Instancia();
    // Only the two known models load a record; for any other model the options' CSDE is not copied
    // anywhere and nothing is read.
    if (opciones.Modelo() == kModelo731) {
        cDatos731& datos = cDatos731::Instancia();
        datos.CSDE(opciones.CSDE());
        vb::Long clave = datos.CSDE();
        datos.CargarDeclaracion(clave);
    } else if (opciones.Modelo() == kModelo732) {
        cDatos732& datos = cDatos732::Instancia();
        datos.CSDE(opciones.CSDE());
        datos.CargarDeclaracion(datos.CSDE());
    }
    FormatearMascaraFecha(txtFechaPresentacion_);
    txtFechaPresentacion_->Text(Hoy());
    opciones.TIPOIMP(QStringLiteral("O"));
    opciones.COPIAINF(QStringLiteral("X"));
    opciones.COPIAADM(QStringLiteral("X"));
}

void FrmImOf::MostrarOpciones() {
    const cImOf& opciones = cImOf::Instancia();
    // The handlers return early while this flag is false, so the checks and enables set here from
    // the record are not written back into it halfway through.
    OpcionesPresentadas = false;
    const bool oficial = opciones.TIPOIMP() == QLatin1String("O");
    optTipoImpreso_[oficial ? 0 : 1]->setChecked(true);
    // The copy boxes can only be changed for an official print; for the other type
    // optTipoImpreso_Click has already cleared both flags, so they show unchecked and disabled.
    chkCopiaInformatica_->setEnabled(oficial);
    chkCopiaAdministracion_->setEnabled(oficial);
    chkCopiaInformatica_->setChecked(opciones.COPIAINF() == QLatin1String("X"));
    chkCopiaAdministracion_->setChecked(opciones.COPIAADM() == QLatin1String("X"));
    OpcionesPresentadas = true;
}

void FrmImOf::ActualizarBotonAceptar() {
    const cImOf& opciones = cImOf::Instancia();
    // Example: an official print with both copies cleared leaves the dialog with nothing to print,
    // so Accept and its icon are disabled and the icon switches to its other image.
    const bool activo = opciones.TIPOIMP() == QLatin1String("B") || opciones.COPIAINF() == QLatin1String("X") ||
                        opciones.COPIAADM() == QLatin1String("X");
    btnAceptar_->setEnabled(activo);
    PicAce_->setEnabled(activo);
    PicAce_->setIcon(QIcon(ImgBotones(activo ? 11 : 12)));
}

void FrmImOf::CargarDatosDeclarante() { cDecDatos::Instancia().CargarDeclarante(cImOf::Instancia().CSCO()); }

void FrmImOf::optTipoImpreso_Click(int indice) {
    if (!OpcionesPresentadas) return;
    cImOf& opciones = cImOf::Instancia();
    // Choosing the official print turns both copies on again; choosing the other type clears both,
    // since that type prints a single copy of its own.
    const bool oficial = indice == 0;
    opciones.TIPOIMP(oficial ? QStringLiteral("O") : QStringLiteral("B"));
    opciones.COPIAINF(oficial ? QStringLiteral("X") : QString());
    opciones.COPIAADM(oficial ? QStringLiteral("X") : QString());
    MostrarOpciones();
    ActualizarBotonAceptar();
}

void FrmImOf::chkCopiaAdministracion_Click() {
    if (!OpcionesPresentadas) return;
    cImOf::Instancia().COPIAADM(chkCopiaAdministracion_->isChecked() ? QStringLiteral("X") : QString());
    MostrarOpciones();
    ActualizarBotonAceptar();
}

void FrmImOf::chkCopiaInformatica_Click() {
    if (!OpcionesPresentadas) return;
    cImOf::Instancia().COPIAINF(chkCopiaInformatica_->isChecked() ? QStringLiteral("X") : QString());
    MostrarOpciones();
    ActualizarBotonAceptar();
}

// The result is inverted: true means the date was rejected and the user has been told why.
// FECHAPRE is stored only when the date is accepted.
bool FrmImOf::ValidarFechaPresentacion() {
    const cFecha& fechas = cFecha::Instancia();
    const QString texto = txtFechaPresentacion_->Text();
    if (!fechas.EsFecha(texto)) {
        MsgBox(Cadena(kIdMsgFechaPresentacionIncorrecta), vbExclamation, Cadena(kIdTituloErrorDatosImpresion));
        return true;
    }
    const vb::Long fecha = fechas.StringToLong(texto);
    if (fecha >= kPrimeraFecha) {
        cImOf::Instancia().FECHAPRE(fecha);
        return false;
    }
    MsgBox(Cadena(kIdMsgFechaPresentacionAnterior).arg(fechas.LongToString(kPrimeraFecha)), vbExclamation,
           Cadena(kIdTituloErrorDatosImpresion));
    return true;
}

// The copies are read from the widgets, which MostrarOpciones keeps equal to cImOf. Example:
// official print with both boxes checked gives AD and then IF; the other type always gives BO
// alone.
QStringList FrmImOf::Copias() const {
    if (optTipoImpreso_[1]->isChecked()) return {QStringLiteral("BO")};
    QStringList copias;
    if (chkCopiaAdministracion_->isChecked()) copias << QStringLiteral("AD");
    if (chkCopiaInformatica_->isChecked()) copias << QStringLiteral("IF");
    return copias;
}

void FrmImOf::btnAceptar_Click() {
    if (!Printer().HayImpresoras()) {
        MsgBox(Cadena(kIdMsgSinImpresoras), vbInformation, windowTitle());
        return;
    }
    // The printer check comes first, so a machine without printers never validates or stores the
    // date.
    if (ValidarFechaPresentacion()) return;
    const QString modelo = cImOf::Instancia().Modelo();
    const QStringList copias = Copias();
    // Counts only the copies that finished printing, so the error message can report, for example,
    // 1 of 2 when the second copy fails.
    int hechas = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The declarant is loaded inside the try block, so a failure while loading it is reported
        // like a printing failure and keeps the dialog open.
        CargarDatosDeclarante();
        for (const QString& copia : copias) {
            ImprimirCopia(modelo, copia);
            ++hechas;
        }
    } catch (...) {
        // The failed copy's job is discarded already; the dialog stays open for another try. A
        // file another program keeps locked is said in the user's words, naming it.
        QApplication::restoreOverrideCursor();
        const vb::Error error = ErrorDe(std::current_exception());
        MsgBox(Cadena(kIdMsgErrorImpresion) + u'\n' + DescripcionFallo(error) + u'\n' +
                   Cadena(kIdMsgCopiasImpresas).arg(hechas).arg(copias.size()),
               vbExclamation, windowTitle());
        return;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

void FrmImOf::btnCancelar_Click() { reject(); }

void FrmImOf::done(int resultado) {
    VentanaPrincipal* principal = VentanaPrincipal::Actual();
    // While the main window is closing, the dialog simply closes and no return to the declarations
    // window is attempted.
    if (principal && principal->Cerrando()) return QDialog::done(resultado);
    const auto volver = [](VentanaPrincipal& p) {
        cDecResumen::Instancia().ENTRADA(kEntradaVuelta);
        p.MostrarDeclaraciones();
    };
    if (DarPaso(this, volver)) {
        // The menus stay off for the declarations window; only the print button was this dialog's.
        if (principal) principal->Boton(6)->setVisible(false);
    } else if (!pasoFallido_) {
        // The first failed return keeps the dialog open; the flag makes the next close request
        // fall through to QDialog::done.
        pasoFallido_ = true;
        return;
    }
    // Asked again while the declarations window still cannot open, the dialog (nothing unsaved in
    // it) is no trap: it goes back to the main window, whose menus that failed opening turned on.
    QDialog::done(resultado);
}

// The dialog lives on the stack for the whole modal run. It is built, and so loads the
// declaration, before the declarations window is closed to make room for it.
void MostrarFrmImOf(VentanaHija* declaraciones) {
    VentanaPrincipal* principal = VentanaPrincipal::Actual();
    FrmImOf dialogo(principal ? principal->Ventana() : nullptr);
    if (principal && declaraciones) principal->CerrarParaOtra(declaraciones);
    MostrarModal(dialogo);
}

}  // namespace oxalde
