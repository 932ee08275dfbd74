/*
 * Implements what both declaration editors share: boxes made by name and kept in cajas_, wired so
 * that leaving one stores its text or number in the record, marks the declaration modified and
 * repaints through RefrescarDatos, and buttons, options and tabs whose handlers all run through
 * Seguro. Form_Load runs the editor's PasosDeCarga and the first repaint before setting
 * datosPresentados_, so click and tab handlers stay idle until then and during every later
 * repaint. Accept stores the box being edited, validates and saves when modified, and Cancel does
 * not save; both leave through VolverADeclaraciones. volverGuardada_, set before the editor
 * unloads after a save, tells Form_Unload to leave the main menu alone.
 */
#include "compartido/EditorDeclaracion.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "compartido/avisos.h"
#include "compartido/cDecResumen.h"
#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "compartido/claves_declaracion.h"
#include "compartido/imagenes.h"
#include "compartido/mensajes.h"
#include "compartido/mostrar_error.h"
#include "compartido/procedimientos.h"
#include "compartido/tipos_iva.h"
#include "compartido/ventana_principal.h"
#include "controles/TiraPestanas.h"
#include "controles/controles.h"
#include "controles/entrada.h"

namespace oxalde {

EditorDeclaracion::EditorDeclaracion(const QString& nombre, QWidget* parent)
    : VentanaHija(nombre, parent), entrada_(new EntradaVentana(this)) {}

bool EditorDeclaracion::FechaConCuotasTecleadas() {
    return tipos::EnVentanaCuotasTecleadas(cDecResumen::Instancia().FECHA());
}

// Tabs count from 1 but the strip from 0: pestana 3 selects index 2, while 0 or a number past the
// strip's count leaves the strip as it is.
bool EditorDeclaracion::Rechazar(const QString& texto, int pestana, QWidget* control) {
    Advertencia(texto, windowTitle(), this);
    if (pestana >= 1 && pestana <= tabTra_->count()) tabTra_->setCurrentIndex(pestana - 1);
    PonerFoco(control);
    return false;
}

void EditorDeclaracion::PonerFoco(QWidget* control) {
    if (control && control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
}

void EditorDeclaracion::cmdAceptar_Click() {
    // An access key presses the button without moving the focus: the box being edited is stored
    // first, so that what it holds reaches the record.
    entrada_->TerminarEdicion();
    PonerFoco(cmdAceptar_);
    if (!ValidarCampos()) return;
    // An unmodified declaration is not saved, and VolverADeclaraciones then takes its unsaved
    // path, where the editor stays open until the list has loaded.
    if (datosModificados_) {
        const vb::Long clave = GuardarDeclaracion();
        if (clave < 1) {
            // Nothing was written: the declaration stays on screen to be cancelled or retried.
            Advertencia(Cadena(kIdMsgDeclaracionNoGuardada), windowTitle(), this);
            return;
        }
        // A new declaration's key goes to cDecResumen so that the declarations window can select
        // it; an existing one keeps the key it already had there.
        if (Nueva()) cDecResumen::Instancia().CSDE(clave);
    }
    VolverADeclaraciones(datosModificados_);
}

// No save; the record's key is passed on so that the list selects this declaration again.
void EditorDeclaracion::cmdCancelar_Click() { VolverADeclaraciones(false, Clave()); }

void EditorDeclaracion::VolverADeclaraciones(bool guardada, std::optional<vb::Long> clave) {
    if (!guardada) {
        // Nothing to lose: while the declarations window cannot open, the editor stays as it was.
        DarPasoA([this, clave](VentanaPrincipal& p) {
            // clave is captured by value, so it outlives this call if DarPasoA runs the step
            // later.
            if (clave) cDecResumen::Instancia().CSDE(*clave);
            cDecResumen::Instancia().ENTRADA(kEntradaVuelta);
            p.MostrarDeclaraciones(this);
        });
        return;
    }
    cDecResumen::Instancia().ENTRADA(kEntradaVuelta);
    VentanaPrincipal* principal = VentanaPrincipal::Actual();
    // The main window and the title are read before Descargar, as the message after a failed open
    // still needs them once the editor is gone.
    const QString titulo = windowTitle();
    entrada_->Descargando();
    // Set before Descargar so that Form_Unload, which it triggers, skips the menu refresh.
    volverGuardada_ = true;
    Descargar();
    if (!principal) return;
    try {
        principal->IntentarPaso([principal] { principal->MostrarDeclaraciones(); });
    } catch (...) {
        // The editor is already closed, so the failure is only reported, together with the news
        // that the declaration was saved.
        RestaurarCursor();
        const QString motivo = DescripcionFallo(ErrorDe(std::current_exception()));
        MsgBox(Cadena(kIdMsgDeclaracionGuardadaSinLista).arg(motivo), vbExclamation, titulo);
    }
}

// QHash::value gives null for a name never registered.
QLineEdit* EditorDeclaracion::Caja(const char* nombre) const { return cajas_.value(QString::fromUtf8(nombre)); }

// Null also when the named box is a plain QLineEdit rather than a Pindaro.
Pindaro* EditorDeclaracion::Numerica(const char* nombre) const { return qobject_cast<Pindaro*>(Caja(nombre)); }

template <class T>
T* EditorDeclaracion::Registrada(T* caja, const char* nombre, int x, int y, int ancho) {
    // The name is set first because objectName is the key in cajas_; a second box with the same
    // name replaces the first there.
    Nombrado(caja, QString::fromUtf8(nombre));
    ColocarEnTwips(caja, x, y, ancho, kAltoCaja);
    cajas_.insert(caja->objectName(), caja);
    return caja;
}

QLineEdit* EditorDeclaracion::NuevaCaja(QWidget* padre, const char* nombre, int x, int y, int ancho) {
    return Registrada(new QLineEdit(padre), nombre, x, y, ancho);
}

Pindaro* EditorDeclaracion::NuevaNumerica(QWidget* padre, const char* nombre, int x, int y, int ancho) {
    return Registrada(new Pindaro(padre), nombre, x, y, ancho);
}

QFrame* EditorDeclaracion::NuevoMarco(QWidget* padre, const char* nombre, const QRect& sitio, int estilo) {
    auto* marco = Nombrado(new QFrame(padre), QString::fromUtf8(nombre));
    if (estilo != QFrame::NoFrame) marco->setFrameStyle(estilo);
    ColocarEnTwips(marco, sitio.x(), sitio.y(), sitio.width(), sitio.height());
    return marco;
}

void EditorDeclaracion::NuevosBotones(const SitioBotones& sitio) {
    // The mark, 300 twips square, is centred on the button's height; a click on it presses the
    // button.
    constexpr int kAlto = 480;
    constexpr int kLado = 300;
    for (const bool aceptar : {true, false}) {
        auto* boton = Nombrado(new QPushButton(sitio.padre),
                               aceptar ? QStringLiteral("cmdAceptar") : QStringLiteral("cmdCancelar"));
        ColocarEnTwips(boton, sitio.x, aceptar ? sitio.yAceptar : sitio.yCancelar, sitio.ancho, kAlto);
        auto* marca =
            Nombrado(new EtiquetaEnlace(boton), aceptar ? QStringLiteral("PicAce") : QStringLiteral("Piccan"));
        // With kAlto 480 and kLado 300, the mark's top is (480 − 300) / 2 = 90 twips.
        ColocarEnTwips(marca, sitio.margen, (kAlto - kLado) / 2, kLado, kLado);
        marca->setPixmap(MarcaBoton(marca->size(), aceptar));
        connect(marca, &EtiquetaEnlace::clicked, boton, &QPushButton::click);
        const auto orden = aceptar ? &EditorDeclaracion::cmdAceptar_Click : &EditorDeclaracion::cmdCancelar_Click;
        // The handler is called through a member pointer inside Seguro, so an error in Accept or
        // Cancel is shown and the editor stays open.
        connect(boton, &QPushButton::clicked, this, [this, orden] { Seguro([&] { (this->*orden)(); }); });
        (aceptar ? cmdAceptar_ : cmdCancelar_) = boton;
    }
}

void EditorDeclaracion::SoloLectura(QLineEdit* caja, bool soloLectura) {
    caja->setReadOnly(soloLectura);
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, soloLectura ? kFondoBloqueado : kFondoEditable);
    caja->setPalette(p);
}

void EditorDeclaracion::Editable(QLineEdit* caja, bool editable) {
    // ClickFocus takes the box out of the Tab order while a mouse click can still focus it.
    caja->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    SoloLectura(caja, !editable);
}

void EditorDeclaracion::PasarCabecera() {
    // Only read-only boxes missing from cajas_ are covered, so this must run after every table box
    // has been created; a box made read-only later is missed.
    for (QLineEdit* caja : findChildren<QLineEdit*>())
        if (caja->isReadOnly() && !cajas_.contains(caja->objectName())) entrada_->PasarAlEntrar(caja);
}

void EditorDeclaracion::ConectarTexto(const char* nombre, int maxLength, Almacen almacen,
                                      std::function<bool(const QString&)> almacenar) {
    QLineEdit* caja = Caja(nombre);
    caja->setMaxLength(maxLength);
    FiltrarTeclas(caja, FiltrarTecla);
    // This also fires when a repaint calls setText, which is why Form_Load resets the flag after
    // its first repaint.
    connect(caja, &QLineEdit::textChanged, this, [this] { datosModificados_ = true; });
    const bool transmisor = almacen == Almacen::Transmisor;
    FocoAlEntrar(caja, transmisor ? Foco::PasarSiBloqueada : Foco::Seleccionar);
    AlPerder(caja, [this, caja, transmisor, almacenar] {
        // A read-only transmitter box stores nothing.
        if (transmisor && caja->isReadOnly()) return;
        // almacenar answers false when the text equals the member; then nothing is marked and
        // there is no repaint.
        if (!almacenar(caja->text())) return;
        datosModificados_ = true;
        RefrescarDatos();
    });
}

void EditorDeclaracion::ConectarNumero(const FilaNumero& fila,
                                       std::function<std::optional<bool>(const QString&)> almacenar) {
    Pindaro* caja = Numerica(fila.nombre);
    caja->modo(fila.modo);
    caja->formato(QString::fromUtf8(fila.formato));
    caja->enteros(fila.enteros);
    caja->decimales(fila.decimales);
    if (fila.fondo.isValid()) caja->backcolor(fila.fondo);
    if (fila.soloNumeros) caja->KeyPress = [](char32_t& codigo) { SoloNumeros(codigo); };
    if (fila.cambio != Cambio::Nunca)
        connect(caja, &Pindaro::cambio, this, [this, &fila] {
            // With Cambio::Siempre every change counts; otherwise a change counts only when the
            // declaration's date is outside the typed-quota period.
            if (fila.cambio == Cambio::Siempre || !FechaConCuotasTecleadas()) datosModificados_ = true;
        });
    FocoAlEntrar(caja, fila.foco);
    if (fila.almacen == Almacen::Ninguno) return;
    AlPerder(caja, [this, caja, &fila, almacenar] {
        // A locked amount box stores nothing.
        if (fila.almacen == Almacen::Importe && caja->locked()) return;
        const std::optional<bool> cambiado = almacenar(caja->valor());
        // Not a number: the member keeps its value and the repaint shows it again. An unchanged
        // value is left alone, but a typed quota always counts as typed.
        if (cambiado && !*cambiado && fila.almacen != Almacen::Cuota) return;
        // A stored number marks the declaration modified, and every kind except Almacen::Numero
        // also recomputes the liquidation.
        if (cambiado) {
            datosModificados_ = true;
            if (fila.almacen != Almacen::Numero) CalcularLiquidacion();
        }
        RefrescarDatos();
    });
}

// The record and the window stay as a failed step left them; the user can go on.
bool EditorDeclaracion::Seguro(const std::function<void()>& manejador) { return ConAviso(this, manejador); }

void EditorDeclaracion::AlPulsar(QAbstractButton* boton, std::function<void()> manejador) {
    connect(boton, &QAbstractButton::clicked, this, [this, manejador] {
        if (datosPresentados_) Seguro(manejador);
    });
}

void EditorDeclaracion::AlCambiarPestana(std::function<void(int)> manejador) {
    connect(tabTra_, &QTabBar::currentChanged, this, [this, manejador](int indice) {
        // The strip's index is 0-based, and the handler receives it plus one.
        if (datosPresentados_) Seguro([&] { manejador(indice + 1); });
    });
}

void EditorDeclaracion::RefrescarDatos() {
    // The rollback restores datosPresentados_ even when MostrarRegistro throws.
    const QScopedValueRollback repintando(datosPresentados_, false);
    MostrarRegistro();
}

void EditorDeclaracion::AlPerder(QLineEdit* caja, const std::function<void()>& manejador) {
    entrada_->AlPerderFoco(caja, [this, caja, manejador] {
        // When storing failed, the focus goes back to the box, which keeps what was typed.
        if (!Seguro(manejador)) PonerFoco(caja);
    });
}

void EditorDeclaracion::FocoAlEntrar(QLineEdit* caja, Foco foco) {
    switch (foco) {
        case Foco::Seleccionar: break;
        case Foco::PasarSiBloqueada: entrada_->PasarAlEntrar(caja, [caja] { return caja->isReadOnly(); }); break;
        case Foco::FechaCuotas:
        case Foco::FechaCuotasSinSeleccion:
            // Both date kinds pass the focus on while the date is outside the typed-quota period.
            entrada_->PasarAlEntrar(caja, [] { return !FechaConCuotasTecleadas(); });
            break;
        // Pasar returns here, so the box never selects its text on entry.
        case Foco::Pasar: entrada_->PasarAlEntrar(caja); return;
    }
    if (foco != Foco::FechaCuotasSinSeleccion) entrada_->SeleccionarAlEntrar(caja);
}

void EditorDeclaracion::Form_Activate() { DeshabilitarMenus(); }

void EditorDeclaracion::Form_Load() {
    DeshabilitarMenus();
    // The editor's sub-window is moved to the top-left corner of the MDI area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
    for (Pindaro* caja : findChildren<Pindaro*>()) {
        QFont letra = caja->font();
        letra.setFamily(QStringLiteral("Verdana"));
        caja->setFont(letra);
    }
    PasosDeCarga();
    RefrescarDatos();
    datosPresentados_ = true;
    // The first repaint's setText calls have marked the declaration modified, so the flag is reset
    // here; only a correction made while loading keeps it true.
    datosModificados_ = corregido_;
}

QString EditorDeclaracion::MedioMarcado() const {
    // Index 2 also results when no option is checked.
    const int i = OptTmedio_[0]->isChecked() ? 0 : OptTmedio_[1]->isChecked() ? 1 : 2;
    return QString(kMedios[i]);
}

QWidget* EditorDeclaracion::InicioDelMedio(const QString& tmedio) const {
    const int i = IndiceMedio(tmedio);
    // An unknown means gives IndiceMedio below 0.
    if (i < 0) return nullptr;
    const char* primeras[] = {"txtmarcav", "txtfabricb", "txtfabrica"};
    // primeras follows the options' order: vehicle, boat, aircraft.
    return Nueva() ? static_cast<QWidget*>(OptTmedio_[i]) : Caja(primeras[i]);
}

void EditorDeclaracion::Form_Unload() {
    entrada_->Descargando();
    // After a save the menus are not read here: reading them may meet a lock, whose message must
    // not come before the one that says the declaration was saved. A saved declaration changes
    // neither the count nor the recent taxpayers, and a declarations window that cannot open
    // puts the menus back as they were last read.
    if (!volverGuardada_) RefrescarMenuPrincipal();
}

}  // namespace oxalde
