/*
 * Implements the form-732 editor's click handlers, tab guard, focus choices, check and save. Every
 * click handler follows the same path: it stores the check box's state as a flag in the record
 * singleton, marks the data as changed, recomputes the liquidation and repaints from the record.
 * The kPestanas table ties each tab's frame to its repaint method and its focus function.
 * NumeroDePestana turns a Pestana into the strip's 1-based number, so the handlers and the tab
 * guard read tabs in the same numbering.
 */
#include "form732/FrmDatos732.h"

#include <algorithm>

#include <QCheckBox>
#include <QTabBar>

#include "controles/controles.h"
#include "form732/avisos732.h"
#include "form732/buffers732.h"
#include "form732/cDatos732.h"
#include "form732/liquidacion732.h"
#include "compartido/claves_declaracion.h"
#include "compartido/cDecResumen.h"
#include "compartido/avisos.h"
#include "compartido/cadenas.h"
#include "compartido/general.h"
#include "compartido/procedimientos.h"

namespace oxalde {
namespace {

// Flags are stored as "X" when marked and as an empty string when not, which is the record's
// convention.
QString Bandera(bool marcada) { return marcada ? QStringLiteral("X") : QString(); }

// Whether any of the six taxable events, or of the six tax situations, is marked.
bool AlgunoMarcado(bool hechos) {
    // Reads the record singleton directly, not through the editor; cDatos732's accessors map index
    // 0 to 5 onto HECHO1 to HECHO6 or SITTIB1 to SITTIB6.
    const cDatos732& d = cDatos732::Instancia();
    for (int i = 0; i < 6; ++i)
        if (!(hechos ? d.Hecho(i) : d.Situacion(i)).isEmpty()) return true;
    return false;
}

}  // namespace

// The rows follow the order of the Pestana enum, because PrepararPantalla and SeleccionarPestana
// index this table by Pestana values.
const std::array<FilaPestana<FrmDatos732>, 5> FrmDatos732::kPestanas = {{
    {"FraAdq", &FrmDatos732::MostrarTransmitente, &FrmDatos732::PrimeraDelTransmitente},
    {"FraSitTib", &FrmDatos732::MostrarSituacionTributaria, &FrmDatos732::TiraEnTransporte},
    {"FraHecho", &FrmDatos732::MostrarHechos, &FrmDatos732::TiraEnTransporte},
    {"FraTec", &FrmDatos732::MostrarDatosTecnicos, &FrmDatos732::InicioDelMedioElegido, true},
    {"FraLiq", &FrmDatos732::MostrarLiquidacion, &FrmDatos732::PrimeraDeLiquidacion},
}};

FrmDatos732::FrmDatos732(QWidget* parent) : EditorDe(QStringLiteral("FrmDatos732"), parent) {
    // Must run before ConectarTablas, because the box table refers to controls by name and they
    // only exist once they are created.
    CrearControles();
    ConectarTablas(kCajas732, Datos());
}

// Lifecycle.

void FrmDatos732::PasosDeCarga() {
    Anadir_captions();
    InicializarFormulario();
    AjustarEtiquetas(this);
}

// Clicks.

void FrmDatos732::chksittib_Click(int i) {
    // The flag is set from the box's current state rather than toggled, so the record always
    // matches what the box shows.
    Datos().Situacion(i, Bandera(Casilla("chksittib", i)->isChecked()));
    datosModificados_ = true;
    CalcularLiquidacion();
    RefrescarDatos();
}

void FrmDatos732::chkhecho_Click(int i) {
    auto& d = Datos();
    const bool marcado = Casilla("chkhecho", i)->isChecked();
    // In a transport declaration the new means of transport, forced execution and other cases
    // exclude each other.
    constexpr int kExcluyentes[] = {1, 4, 5};
    // Example: in a transport declaration, marking index 4 (HECHO5) empties HECHO2 (index 1) and
    // HECHO6 (index 5) before HECHO5 is set; unmarking a box clears nothing else.
    if (marcado && Transporte() &&
        std::find(std::begin(kExcluyentes), std::end(kExcluyentes), i) != std::end(kExcluyentes))
        for (int otro : kExcluyentes)
            if (otro != i) d.Hecho(otro, QString());
    d.Hecho(i, Bandera(marcado));
    // Unmarking the first event empties the transmitter's NIF, name and country; the address and
    // province keep their values.
    if (i == 0 && !marcado) {
        d.TRANIF(QString());
        d.TRANOM(QString());
        d.TRAPAIS(QString());
    }
    datosModificados_ = true;
    CalcularLiquidacion();
    RefrescarDatos();
}

// The tab guard: no tab but the taxable event until an event is marked, then no tab but the
// tax situation until a situation is marked (a transport declaration's situation is fixed).
void FrmDatos732::TabTra_Click(int pestana) {
    const QString titulo = windowTitle();
    // Leaving for any tab other than the taxable event requires a marked event first; moving to
    // the event tab skips this check and leaves hechosMarcados_ as it was.
    if (pestana != NumeroDePestana(kPestanas, Pestana::Hecho)) {
        if (!AlgunoMarcado(true)) {
            // Remembers the outcome of the last check, so the situation check below runs only
            // after the events were found marked.
            hechosMarcados_ = false;
            SeleccionarPestana(Pestana::Hecho);
            Advertencia(Cadena(kIdMsgFaltaHechoImponible), titulo, this);
            return;
        }
        hechosMarcados_ = true;
    }
    // Example: in a periodic declaration with an event marked but no situation marked, clicking
    // the liquidation tab sends the user back to the situation tab with a warning; a transport
    // declaration skips this check.
    if (hechosMarcados_ && pestana != NumeroDePestana(kPestanas, Pestana::Situacion) && !Transporte() &&
        !AlgunoMarcado(false)) {
        SeleccionarPestana(Pestana::Situacion);
        Advertencia(Cadena(kIdMsgFaltaSituacionTributaria), titulo, this);
        return;
    }
    // Stores the strip's 1-based tab number and repaints before choosing the focus, because
    // FocoDePestana reads the number back from the record.
    Datos().PESTAÑA(vb::Byte(pestana));
    RefrescarDatos();
    PonerFoco(FocoDePestana(kPestanas, Datos().PESTAÑA()));
}

void FrmDatos732::SeleccionarPestana(Pestana pestana) {
    // The QTabBar index is 0-based, one less than the tab number that NumeroDePestana returns.
    tabTra_->setCurrentIndex(NumeroDePestana(kPestanas, pestana) - 1);
}

QWidget* FrmDatos732::PrimeraDelTransmitente() const {
    // In a periodic declaration the transmitter's boxes are only usable once the first event is
    // marked, so until then the focus stays on the strip.
    if (!Transporte() && Datos().HECHO1() != QLatin1String("X")) return tabTra_;
    return Caja("txttranif");
}

QWidget* FrmDatos732::TiraEnTransporte() const { return Transporte() ? tabTra_ : nullptr; }

// Accept's check and save.

bool FrmDatos732::ValidarCampos() {
    // The validation buffer is built from the record and the header; the library answers 0 when
    // every rule holds.
    vb::Variant buffer = BufferValidacion732(Datos(), Resumen());
    const vb::Integer codigo = Datos().ValidarDatos732(buffer);
    if (codigo == 0) return true;
    const Aviso732* aviso = AvisoValidacion732(codigo);
    // A code that has no entry rejects the acceptance without a message, a tab or a focus.
    if (!aviso) return false;
    // The message is worded for the declaration's date; the tab number for the liquidation is
    // resolved for this declaration's kind.
    return Rechazar(TextoAviso(*aviso, Resumen().FECHA(), DesplIdioma),
                    PestanaAviso(*aviso, NumeroDePestana(kPestanas, Pestana::Liquidacion)),
                    aviso->foco ? Control(aviso->foco) : nullptr);
}

vb::Long FrmDatos732::GuardarDeclaracion() {
    // Answers the key that the library returns; per cDatos732, a value below 1 means nothing was
    // saved.
    vb::Variant buffer = BufferDeclaracion732(Datos(), Resumen());
    return Datos().GuardarDeclaracion(buffer);
}

void FrmDatos732::CalcularLiquidacion() { oxalde::CalcularLiquidacion(Datos(), Resumen()); }

}  // namespace oxalde
