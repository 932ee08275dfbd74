// The layout both declaration editors share: the header, the tab strip, the tab frames, the
// technical data of the means of transport, the rows of amounts by rate, and how each shows for the
// record; each form gives its places, captions and names.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <string_view>

#include "compartido/EditorDeclaracion.h"
#include "compartido/cDecResumen.h"
#include "compartido/cFecha.h"
#include "compartido/cajas.h"
#include "compartido/captions.h"
#include "compartido/claves_declaracion.h"
#include "compartido/procedimientos.h"
#include "controles/CajaFecha.h"
#include "controles/Pindaro.h"
#include "controles/TiraPestanas.h"
#include "controles/controles.h"

namespace oxalde {
namespace {

// The header's frames, one per kind, at one place.
constexpr QRect kMarcoCabecera(7170, 1350, 2175, 2475);
// The frames of the three means, in the order of kMedios.
const char* const kMarcosMedio[] = {"FraVeh", "FraBar", "FraAer"};
// Between a technical label and its box.
constexpr int kHuecoCaja = 30;

}  // namespace

// Every label in the span takes the same height `alto`; a null text leaves the label empty, and
// the look flags combine, so kResaltado|kCentrado gives a bold, centred label.
void EditorDeclaracion::NuevasEtiquetas(QWidget* padre, std::span<const RotuloEditor> rotulos, int alto) {
    for (const RotuloEditor& r : rotulos) {
        QLabel* l =
            NuevaEtiqueta(padre, r.nombre, {r.x, r.y, r.ancho, alto}, r.texto ? QString::fromUtf8(r.texto) : QString());
        if (r.aspecto & kResaltado) Negrita(l);
        if (r.aspecto & kCentrado) l->setAlignment(Qt::AlignCenter);
        if (r.aspecto & kHundido) {
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
        }
    }
}

// The labels must exist before the lookups below: the window's rows have to include lbldni and
// lblnombre, and the quarterly rows lblperiodo.
void EditorDeclaracion::CrearCabecera(const DisenoCabecera& d) {
    NuevasEtiquetas(this, d.ventana, d.altoEtiqueta);
    lbldni_ = Control<QLabel>("lbldni");
    lblnombre_ = Control<QLabel>("lblnombre");

    // Both header frames sit at kMarcoCabecera, one over the other; MostrarCabecera shows only the
    // one matching the declaration kind.
    fraDeclaP_ = NuevoMarco(this, "FraDeclaP", kMarcoCabecera, d.estiloMarco);
    NuevasEtiquetas(fraDeclaP_, d.trimestral, d.altoEtiqueta);
    lblperiodo_ = Control<QLabel>("lblperiodo");
    // Two one-digit boxes, each `paso` twips right of the last; MostrarCabecera fills them with
    // the year's last two digits.
    for (int i = 0; i < 2; ++i) {
        txtejer_[i] = Nombrado(new Pindaro(fraDeclaP_), Elemento("txtejer", i));
        txtejer_[i]->formato(QStringLiteral("0"));
        txtejer_[i]->enteros(1);
        txtejer_[i]->maxlength(1);
        ColocarEnTwips(txtejer_[i], d.ejercicio.x() + i * d.paso, d.ejercicio.y(), d.ancho, kAltoCaja);
    }
    for (int i = 0; i < 2; ++i) {
        txtper_[i] = Nombrado(new QLineEdit(fraDeclaP_), Elemento("txtper", i));
        txtper_[i]->setMaxLength(1);
        txtper_[i]->setAlignment(Qt::AlignCenter);
        ColocarEnTwips(txtper_[i], d.periodo.x() + i * d.paso, d.periodo.y(), d.ancho, kAltoCaja);
    }

    fraDeclaT_ = NuevoMarco(this, "FraDeclaT", kMarcoCabecera, d.estiloMarco);
    NuevasEtiquetas(fraDeclaT_, d.transporte, d.altoEtiqueta);
    txtfecha_ = Nombrado(new CajaFecha(fraDeclaT_), QStringLiteral("txtfecha"));
    ColocarEnTwips(txtfecha_, d.fecha.x(), d.fecha.y(), 1500, kAltoCaja);
    // The header only shows: its boxes pass the focus on (PasarCabecera).
    for (QLineEdit* caja : std::initializer_list<QLineEdit*>{txtejer_[0], txtejer_[1], txtper_[0], txtper_[1]})
        caja->setReadOnly(true);
    txtfecha_->setReadOnly(true);
}

// Tabs are added in the order given, so the first text is tab 1 for MostrarMarcoPestana.
void EditorDeclaracion::CrearPestanas(QWidget* padre, const QRect& sitio, std::initializer_list<const char*> textos) {
    tabTra_ = Nombrado(new TiraPestanas(padre), QStringLiteral("TabTra"));
    tabTra_->setDrawBase(false);
    tabTra_->setExpanding(false);
    for (const char* texto : textos) tabTra_->addTab(QString::fromUtf8(texto));
    ColocarEnTwips(tabTra_, sitio.x(), sitio.y(), sitio.width(), sitio.height());
    AlCambiarPestana([this](int pestana) { TabTra_Click(pestana); });
}

// The three options sit at x 240, 2100 and 3960 twips (240 + i·1860), in the order of kMedios that
// MostrarMedioTransporte indexes.
void EditorDeclaracion::CrearOpcionesMedio(QWidget* padre, const QRect& marco, int estilo, int y) {
    QFrame* medio = NuevoMarco(padre, "FraTMedio", marco, estilo);
    for (int i = 0; i < 3; ++i) {
        OptTmedio_[i] = Nombrado(new QRadioButton(medio), Elemento("OptTmedio", i));
        ColocarEnTwips(OptTmedio_[i], 240 + i * 1860, y, 1700, kAltoCaja);
        AlPulsar(OptTmedio_[i], [this] { OptTmedio_Click(); });
    }
}

// The title is passed as a one-row span; every technical frame is created at the same rectangle
// d.marco, and only the chosen means' frame is shown later.
void EditorDeclaracion::CrearTecnicos(QWidget* tec, const DisenoTecnico& d) {
    NuevasEtiquetas(tec, {&d.titulo, 1}, d.altoTitulo);
    CrearOpcionesMedio(tec, d.opciones, d.estiloMarco, d.yOpciones);
    blanquearOpciones_ = d.blanquearOpciones;
    for (const MarcoTecnico& m : d.marcos) {
        QFrame* marco = NuevoMarco(tec, m.nombre, d.marco, d.estiloMarco);
        for (const CeldaTecnica& c : m.celdas) {
            // With origen.x 100, columna 1, paso.width 3000 and etiqueta.x 0, the label starts at
            // 3100 twips.
            const int x = d.origen.x() + c.columna * d.paso.width() + d.etiqueta.x();
            const int y = d.origen.y() + c.fila * d.paso.height();
            // A zero label or box width falls back to the design's common width.
            const int ancho = c.anchoEtiqueta ? c.anchoEtiqueta : d.etiqueta.width();
            QLabel* etiqueta = NuevaEtiqueta(marco, c.etiqueta, {x, y + d.etiqueta.y(), ancho, d.etiqueta.height()},
                                             c.texto ? QString::fromUtf8(c.texto) : QString());
            if (d.ajustar) etiqueta->setWordWrap(true);
            // The box starts 30 twips right of its label's end.
            const int xCaja = x + ancho + kHuecoCaja;
            const int anchoCaja = c.anchoCaja ? c.anchoCaja : d.anchoCaja;
            // Boxes named in kNumerosTecnicos become numeric boxes; the rest are plain boxes.
            if (std::ranges::find(kNumerosTecnicos, std::string_view(c.caja)) != kNumerosTecnicos.end())
                NuevaNumerica(marco, c.caja, xCaja, y, anchoCaja);
            else
                NuevaCaja(marco, c.caja, xCaja, y, anchoCaja);
        }
    }
}

void EditorDeclaracion::CrearFilasTipo(QWidget* padre, const RejillaTipos& r, QPoint origen,
                                       std::span<const FilaTipo> filas) {
    int y = origen.y();
    for (const FilaTipo& f : filas) {
        const int x = origen.x();
        NuevaNumerica(padre, f.base, x, y, r.ancho);
        NuevaEtiqueta(padre, f.tipo, {x + r.tipo.x(), y + r.tipo.y(), r.tipo.width(), r.tipo.height()},
                      f.texto ? QString::fromUtf8(f.texto) : QString())
            ->setAlignment(Qt::AlignCenter);
        NuevaNumerica(padre, f.cuota, x + r.xCuota, y, r.ancho);
        y += r.paso;
    }
}

// Only rows with a deFecha member get their label replaced, with the rate in force at the
// declaration's date.
void EditorDeclaracion::MostrarTiposDeFecha(std::span<const FilaTipo> filas) {
    const tipos::TiposIva tipos = tipos::TiposEn(cDecResumen::Instancia().FECHA());
    for (const FilaTipo& f : filas)
        if (f.deFecha)
            Control<QLabel>(f.tipo)->setText(QString::fromStdString(tipos::EtiquetaTipo(tipos.*f.deFecha, '.')));
}

// Writes the new means to the record before flagging the change and refreshing.
void EditorDeclaracion::OptTmedio_Click() {
    ElegirMedio(MedioMarcado());
    datosModificados_ = true;
    RefrescarDatos();
}

// The date mask is set before MostrarCabecera writes the date into the box; a stored declaration
// is loaded, otherwise the liquidation is computed afresh.
void EditorDeclaracion::InicializarFormulario() {
    const cDecResumen& r = cDecResumen::Instancia();
    lbldni_->setText(r.DNI());
    lblnombre_->setText(r.NOMBRE());
    FormatearMascaraFecha(txtfecha_);
    PrepararPantalla();
    MostrarCabecera();
    if (!CargarGuardada()) CalcularLiquidacion();
}

void EditorDeclaracion::MostrarMarcoDatos() {
    const bool t = Transporte();
    // The two data frames swap: the transport kind shows FraDatosT and hides FraDatosP, and
    // raise() puts the shown one above its siblings.
    Control(t ? "FraDatosP" : "FraDatosT")->hide();
    QWidget* marco = Control(t ? "FraDatosT" : "FraDatosP");
    marco->show();
    marco->raise();
}

void EditorDeclaracion::MostrarCabecera() {
    const cDecResumen& r = cDecResumen::Instancia();
    const bool t = Transporte();
    (t ? fraDeclaP_ : fraDeclaT_)->hide();
    QFrame* marco = t ? fraDeclaT_ : fraDeclaP_;
    marco->show();
    marco->raise();
    if (t) {
        txtfecha_->Text(cFecha::Instancia().LongToString(r.FECHA()));
        return;
    }
    // For year 2024 the boxes take "2" and "4", characters 2 and 3 of the year; the period boxes
    // take its first two characters.
    const QString anio = QString::number(r.Ejercicio());
    for (int i = 0; i < 2; ++i) {
        txtejer_[i]->valor(anio.mid(2 + i, 1));
        txtejer_[i]->texto(txtejer_[i]->valor());
        txtper_[i]->setText(r.PERIODO().mid(i, 1));
    }
    lblperiodo_->setText(NombreTrimestre(r.PERIODO()));
}

void EditorDeclaracion::MostrarMedioTransporte(const QString& tmedio) {
    const int medio = IndiceMedio(tmedio);
    // An unknown means changes nothing.
    if (medio < 0) return;
    for (int i = 0; i < 3; ++i)
        if (i != medio) Control(kMarcosMedio[i])->hide();
    QWidget* mostrado = Control(kMarcosMedio[medio]);
    mostrado->show();
    mostrado->raise();
    OptTmedio_[medio]->setChecked(true);
    // Only the shown frame's boxes repaint.
    RepintarCajas(mostrado);
}

void EditorDeclaracion::MostrarMarcoPestana(int pestana, const char* marco, std::span<const char* const> marcos) {
    // Tab numbers count from 1; one out of range shows and hides nothing.
    if (pestana < 1 || pestana > tabTra_->count()) return;
    QWidget* mostrado = Control(marco);
    for (const char* nombre : marcos)
        if (QWidget* marco = Control(nombre); marco != mostrado) marco->hide();
    mostrado->show();
    mostrado->raise();
    tabTra_->setCurrentIndex(pestana - 1);
}

void EditorDeclaracion::MostrarDatosTecnicos() {
    const bool libre = Nueva();
    // The means can be changed only on a new declaration.
    Control("FraTMedio")->setEnabled(libre);
    if (blanquearOpciones_)
        for (QRadioButton* o : OptTmedio_) TextoUsable(o, libre);
    MostrarMedioTransporte(MedioElegido());
}

void EditorDeclaracion::TextoUsable(QWidget* boton, bool usable) {
    QPalette p = boton->palette();
    // The colour is set in all three groups so it holds whether the button is enabled or not:
    // black when usable, white otherwise.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupo, QPalette::WindowText, usable ? Qt::black : Qt::white);
    boton->setPalette(p);
}

void EditorDeclaracion::RepintarCajas(const QWidget* marco) const {
    // Only painters whose box lies inside `marco` run.
    for (const Pintor& p : pintores_)
        if (marco->isAncestorOf(p.caja)) p.pintar();
}

}  // namespace oxalde
