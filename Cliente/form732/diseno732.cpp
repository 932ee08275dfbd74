// The control tree of the form-732 window, its layout by kind and its captions. Positions and
// sizes are in twips (1/1440 inch), finer than a pixel, and turned into pixels for the screen's
// resolution when placed.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

#include "controles/Pindaro.h"
#include "controles/TiraPestanas.h"
#include "controles/controles.h"
#include "form732/FrmDatos732.h"
#include "form732/cDatos732.h"
#include "form732/captions732.h"
#include "form732/imagenes732.h"
#include "compartido/cDecResumen.h"
#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "compartido/general.h"

namespace oxalde {
namespace {

// The window, the data frame of either kind and the frame of each means of transport (left, top,
// width, height).
constexpr QRect kVentana(0, 0, 9480, 5430);
// The transport and periodic data frames share this rectangle; only the frame of the record's kind
// is used at load.
constexpr QRect kMarcoDatos(30, 990, 6975, 4305);
// Width of the liquidation tab's amount boxes.
constexpr int kAnchoImporte = 1320;
// The three means' frames overlap at this rectangle.
constexpr QRect kMarcoMedio(360, 1320, 5595, 1455);
// Transport shows five tabs: 5 × 1250 = 6250 twips, within the strip's 6585.
constexpr int kAnchoPestanaT = 1250;
// Periodic shows four tabs, since it has no technical data: 4 × 1620 = 6480 twips.
constexpr int kAnchoPestanaP = 1620;
// Height of a label.
constexpr int kAltoEtiqueta = 240;

// The fill colour of the data frames' titles and of every tab frame.
const QColor kFondoPestanas(196, 212, 230);
// The border of the window's frames.
constexpr int kRecuadro = QFrame::Box | QFrame::Plain;

// The header's labels, with the design texts of those no caption sets, and its boxes.
constexpr RotuloEditor kDeclarante[] = {{"Label2", 1770, 120, 4000, kResaltado, "Datos del declarante"},
                                        {"Label3", 1770, 400, 1100, kLlano, "DNI-CIF:"},
                                        {"Label4", 1770, 650, 1100, kLlano, "Declarante:"},
                                        {"lbldni", 2950, 400, 3000},
                                        {"lblnombre", 2950, 650, 6300},
                                        {"Label1", 7170, 1080, 2175, kResaltado, "Declaración"}};
// Header labels of the periodic kind, period and year; the transport kind has date labels instead.
constexpr RotuloEditor kTrimestral[] = {{"Label5", 120, 780, 1950, kResaltado, "Devengo"},
                                        {"Label6", 120, 1200, 1000, kLlano, "Ejercicio:"},
                                        {"Label7", 120, 1620, 1000, kLlano, "Período:"},
                                        {"lblperiodo", 120, 2040, 1950, kResaltado, "1ºTRIMESTRE"}};
constexpr RotuloEditor kTransporte[] = {{"Label21", 120, 780, 1950, kResaltado, "Devengo"},
                                        {"Label20", 120, 1200, 1950, kLlano, "Fecha:"}};
const DisenoCabecera kCabecera{kAltoEtiqueta, kRecuadro,    kDeclarante, kTrimestral, kTransporte,
                               {1200, 1170},  {1200, 1590}, 330,         300,         {120, 1500}};

// The technical data: two label-and-box pairs a row; the boxes in their tab order.
constexpr CeldaTecnica kVehiculo[] = {{"Label34", "txtmarcav", 0, 0, "Marca:"},
                                      {"Label37", "txttipov", 1, 0, "Tipo:"},
                                      {"Label36", "txtmodelov", 0, 1, "Modelo:"},
                                      {"Label38", "txtnbastidor", 1, 1, "Nºbastidor:"},
                                      {"Label39", "txtclasif", 0, 2, "Clasificación:", 0, 700}};
constexpr CeldaTecnica kAeronave[] = {{"Label50", "txtfabrica", 0, 0, "Fabricante:"},
                                      {"Label46", "txtnserie", 1, 0, "Nº Serie:"},
                                      {"Label52", "txtanofab", 0, 1, "Año fabric.:", 0, 700},
                                      {"Label51", "txtpesomax", 1, 1, "Peso máx.:", 0, 1000},
                                      {"Label48", "txtmodeloa", 0, 2, "Modelo:"}};
constexpr CeldaTecnica kBarco[] = {{"Label41", "txtfabricb", 0, 0, "Fabricante:"},
                                   {"Label43", "txtmodelob", 1, 0, "Tipo - Modelo:"},
                                   {"Label45", "txtnconstruc", 0, 1, "Identificación:"},
                                   {"Label40", "txtesloramax", 1, 1, "Eslora máx.:", 0, 800}};
// The three means' frames, each with its own cells, built by CrearTecnicos inside the technical
// tab.
constexpr MarcoTecnico kMarcosMedio[] = {{"FraVeh", kVehiculo}, {"FraAer", kAeronave}, {"FraBar", kBarco}};
const DisenoTecnico kTecnico{.titulo = {"Label33", 120, 120, 6000, kResaltado, "Características y datos técnicos"},
                             .altoTitulo = kAltoEtiqueta,
                             .estiloMarco = kRecuadro,
                             .opciones = {360, 540, 5595, 600},
                             .yOpciones = 150,
                             .blanquearOpciones = false,
                             .marco = kMarcoMedio,
                             .origen = {60, 90},
                             .paso = {2820, 450},
                             .etiqueta = {0, 30, 1440, kAltoEtiqueta},
                             .ajustar = false,
                             .anchoCaja = 1200,
                             .marcos = kMarcosMedio};

// The liquidation's amounts by rate, the general regime's left, the surcharge's right; the boxes as
// wide as the frame allows: the largest amount shows whole in them only in a small letter.
constexpr RejillaTipos kRejillaTipos{420, kAnchoImporte, {1340, 30, 490, kAltoEtiqueta}, 1860};
// Rows that name a TiposIva member can have their rate label reset from the declaration's date by
// MostrarTiposDeFecha; the other rows keep the design text shown here.
constexpr FilaTipo kTiposGenerales[] = {{"txtbase16", "lblTipo16", "txtcuota16", "18%", &tipos::TiposIva::general},
                                        {"txtbase7", "lblTipo7", "txtcuota7", "8%", &tipos::TiposIva::reducido},
                                        {"txtbase4", "Label18", "txtcuota4", "4%"}};
constexpr FilaTipo kTiposRecargo[] = {{"txtbaeq4", "lblTipo4", "txtcueq4", "4%", &tipos::TiposIva::recargo},
                                      {"txtbaeq175", "Label24", "txtcueq175", "1,75%"},
                                      {"txtbaeq1", "lblTipo1", "txtcueq1", "1%", &tipos::TiposIva::recargoReducido},
                                      {"txtbaeq05", "Label17", "txtcueq05", "0.5%"}};

}  // namespace

void FrmDatos732::CrearControles() {
    setWindowTitle(QStringLiteral("732. IVA. Declaración-Liquidación no periódica"));
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(8);
    setFont(letra);
    // At 15 twips per pixel (96 dpi), 9480 × 5430 twips gives a fixed window of 632 × 362 pixels.
    setFixedSize(TwipsAPixeles(this, kVentana.width()), TwipsAPixeles(this, kVentana.height()));

    auto* ImgCabecera = Nombrado(new QLabel(this), QStringLiteral("ImgCabecera"));
    ColocarEnTwips(ImgCabecera, 60, 60, 1500, 870);
    // The label is placed first, so the picture is drawn at the label's size in pixels.
    ImgCabecera->setPixmap(ImagenCabecera732(ImgCabecera->size()));
    NuevoMarco(this, "Shape3", {1650, 60, 7695, 870}, kRecuadro);
    CrearCabecera(kCabecera);
    // fraDeclaP_ and fraDeclaT_ are only available once CrearCabecera has run, so this loop must
    // follow it.
    for (auto [marco, nombre] : {std::pair{fraDeclaP_, "ImgDeclaP"}, std::pair{fraDeclaT_, "ImgDeclaT"}}) {
        auto* imagen = Nombrado(new QLabel(marco), QString::fromUtf8(nombre));
        ColocarEnTwips(imagen, 60, 60, 2055, 600);
        imagen->setPixmap(
            ImagenDeclaracion732(imagen->size(), marco == fraDeclaP_ ? QStringLiteral("1T-4T") : QStringLiteral("OA")));
    }

    // Both data frames are built; PrepararPantalla later moves the strip and the tab frames into
    // the one that matches the record.
    QFrame* datosT = NuevoMarco(this, "FraDatosT", kMarcoDatos, kRecuadro);
    QFrame* datosP = NuevoMarco(this, "FraDatosP", kMarcoDatos, kRecuadro);
    for (auto [marco, nombre, texto] :
         {std::tuple{datosT, "lblshape1", "Adquisición intracomunitaria de medios de transporte nuevos"},
          std::tuple{datosP, "lblshape", "Régimen especial de recargo de equivalencia"}}) {
        auto* titulo = NuevaEtiqueta(marco, nombre, {120, 150, 6735, 450}, QString::fromUtf8(texto));
        titulo->setAlignment(Qt::AlignCenter);
        titulo->setFrameStyle(kRecuadro);
        titulo->setAutoFillBackground(true);
        QPalette p = titulo->palette();
        p.setColor(QPalette::Window, kFondoPestanas);
        titulo->setPalette(p);
        Negrita(titulo);
    }

    // The strip is created with four tabs; the technical-data tab is inserted at load, only in a
    // transport declaration.
    CrearPestanas(datosT, {120, 840, kMarcoPestana.width(), 360},
                  {"T&ransmitente", "&Situación Tributaria", "&Hecho imponible", "&Liquidación"});
    CrearTransmitente(datosT);
    CrearCasillas(datosT, "FraSitTib", "Label13", QString::fromUtf8("Situación Tributaria"),
                  {"fraSitTib0", "fraSitTib1", "fraSitTib2", "frasittib3", "FraSittib4", "frasittib5"}, "chksittib",
                  &FrmDatos732::chksittib_Click);
    CrearCasillas(datosT, "FraHecho", "Label23", QStringLiteral("Hecho imponible"),
                  {"FraHecho1", "FraHecho2", "FraHecho3", "FraHecho4", "fraHecho5", "fraHecho6"}, "chkhecho",
                  &FrmDatos732::chkhecho_Click);
    // The technical tab holds the frames of all three means.
    CrearTecnicos(NuevoMarco(datosT, "FraTec", kMarcoPestana), kTecnico);
    CrearLiquidacion(datosT);
    // Runs after every tab frame has been built, because Control looks each frame up by its name
    // in kPestanas.
    for (const FilaPestana<FrmDatos732>& pestana : kPestanas) {
        auto* marco = Control<QFrame>(pestana.marco);
        marco->setAutoFillBackground(true);
        QPalette p = marco->palette();
        p.setColor(QPalette::Window, kFondoPestanas);
        marco->setPalette(p);
        marco->setFrameStyle(kRecuadro);
    }
    // The button frame sits at the right of the window, beside the data frame.
    NuevosBotones({NuevoMarco(this, "fraBotones", {7170, 3930, 2175, 1365}), 120, 120, 720, 1935, 90});
}

void FrmDatos732::CrearTransmitente(QFrame* datos) {
    QFrame* adq = NuevoMarco(datos, "FraAdq", kMarcoPestana);
    Negrita(NuevaEtiqueta(adq, "Label12", {120, 120, 4000, kAltoEtiqueta}, QStringLiteral("Transmitente")));
    struct Fila {
        const char *etiqueta, *texto, *caja;
        int ancho;
    };
    const Fila filas[] = {{"Label32", "N.I.F.:", "txttranif", 1800},
                          {"lblRazonSocial", "Nombre o Razón social:", "txttranom", 3800},
                          {"lblDomicilio", "Domicilio Fiscal:", "txttraDomicilio", 3800},
                          {"lblProv", "Provincia:", "txtTraProvincia", 2400},
                          {"lblPais", "Pais:", "txttrapais", 2400}};
    // The rows are 450 twips apart, at 600, 1050, 1500, 1950 and 2400; each label sits 30 twips
    // lower than its box.
    int y = 600;
    for (const Fila& f : filas) {
        NuevaEtiqueta(adq, f.etiqueta, {180, y + 30, 2400, kAltoEtiqueta}, QString::fromUtf8(f.texto));
        NuevaCaja(adq, f.caja, 2640, y, f.ancho);
        y += 450;
    }
}

// A tab of six check boxes, each in its own inner frame (so that the frame can be disabled).
void FrmDatos732::CrearCasillas(QFrame* datos, const char* nombre, const char* etiqueta, const QString& titulo,
                                const std::array<const char*, 6>& marcos, const char* casillas,
                                void (FrmDatos732::*alPulsar)(int)) {
    QFrame* pestana = NuevoMarco(datos, nombre, kMarcoPestana);
    Negrita(NuevaEtiqueta(pestana, etiqueta, {120, 120, 4000, kAltoEtiqueta}, titulo));
    for (int i = 0; i < 6; ++i) {
        // The inner frames start at 450 + i × 420; the sixth, at 2550, ends at 2950, within the
        // tab's 3015-twip height.
        auto* casilla = Nombrado(new QCheckBox(NuevoMarco(pestana, marcos[i], {120, 450 + i * 420, 6345, 400})),
                                 Elemento(casillas, i));
        ColocarEnTwips(casilla, 60, 0, 6225, 400);
        // i is captured by value, so each box calls the handler with its own index.
        AlPulsar(casilla, [this, i, alPulsar] { (this->*alPulsar)(i); });
    }
}

void FrmDatos732::CrearLiquidacion(QFrame* datos) {
    QFrame* liq = NuevoMarco(datos, "FraLiq", kMarcoPestana);
    auto etiqueta = [liq](const char* nombre, const char* texto, int x, int y, int ancho) {
        return NuevaEtiqueta(liq, nombre, {x, y, ancho, kAltoEtiqueta}, QString::fromUtf8(texto));
    };
    Negrita(etiqueta("Label30", "Liquidación", 120, 90, 4000));
    Negrita(etiqueta("Label55", "Régimen general", 120, 420, 3100));
    Negrita(etiqueta("Label56", "Recargo equivalencia", 3370, 420, 3100));
    etiqueta("Label9", "Base imponible", 120, 690, 1300);
    etiqueta("Label10", "Tipo", 1450, 690, 500)->setAlignment(Qt::AlignCenter);
    etiqueta("Label11", "Cuota", 1980, 690, 1300);
    // The two rate grids differ only in their left edge, 120 for the general regime and 3370 for
    // the surcharges.
    CrearFilasTipo(liq, kRejillaTipos, {120, 960}, kTiposGenerales);
    CrearFilasTipo(liq, kRejillaTipos, {3370, 960}, kTiposRecargo);
    Negrita(etiqueta("Label14", "Total cuota devengada", 120, 2670, 3100));
    // A leader of 48 dots between the total's label and its box.
    NuevaEtiqueta(liq, "Label15", {3000, 2670, 2200, kAltoEtiqueta}, QString(48, u'.'));
    // 3370 + 1860 puts the total at the grid's offset of 1860, under the surcharge grid's tax
    // column.
    NuevaNumerica(liq, "txttotal", 3370 + 1860, 2640, kAnchoImporte);
}

// Load steps.

void FrmDatos732::PrepararPantalla() {
    // PrepararPantalla runs at load, once the record's kind is known.
    const bool transporte = Transporte();
    MostrarMarcoDatos();
    QWidget* marco = Control(transporte ? "FraDatosT" : "FraDatosP");
    // The strip is designed without the technical data; the tabs of the kind get their texts, and
    // their frames move into the kind's data frame with the strip.
    if (transporte)
        tabTra_->insertTab(NumeroDePestana(kPestanas, Pestana::Tecnicos) - 1, Cadena(kIdPestanaDatosTecnicos));
    const std::span<const Pestana732> textos = Pestanas732();
    std::vector<QWidget*> hijos = {tabTra_};
    for (std::size_t fila = 0; fila < kPestanas.size(); ++fila) {
        const int indice = NumeroDePestana(kPestanas, Pestana(fila)) - 1;
        // A tab that the kind lacks gets a number below 1, so its text, tooltip and frame are
        // skipped.
        if (indice < 0) continue;
        tabTra_->setTabText(indice, Cadena(textos[fila].caption));
        // The tooltip drops the '&' that marks the caption's access key.
        tabTra_->setTabToolTip(indice, Cadena(textos[fila].consejo).remove(u'&'));
        hijos.push_back(Control(kPestanas[fila].marco));
    }
    AnchoPestanas(TwipsAPixeles(this, transporte ? kAnchoPestanaT : kAnchoPestanaP));
    // setParent hides the widget, so each child's position is saved first and the widget is shown
    // again after the move.
    for (QWidget* hijo : hijos) {
        const QPoint sitio = hijo->pos();
        hijo->setParent(marco);
        hijo->move(sitio);
        hijo->show();
    }
    // The tab frames overlap at kMarcoPestana; the taxable-event frame is brought to the top and
    // its number is stored, so it is the first tab shown.
    Control("FraHecho")->raise();
    Datos().PESTAÑA(vb::Byte(NumeroDePestana(kPestanas, Pestana::Hecho)));
}

// Every tab gets the same width; a caption wider than that gets a smaller letter, not cut.
void FrmDatos732::AnchoPestanas(int ancho) {
    QFont letra = tabTra_->font();
    auto cabe = [&] {
        const QFontMetrics medidas(letra);
        for (int i = 0; i < tabTra_->count(); ++i)
            if (medidas.horizontalAdvance(QString(tabTra_->tabText(i)).remove(u'&')) + 24 > ancho) return false;
        return true;
    };
    while (!cabe() && letra.pointSizeF() > 6) letra.setPointSizeF(letra.pointSizeF() - 0.5);
    tabTra_->setFont(letra);
    tabTra_->TabFixedWidth(ancho);
}

// A caption that does not fit its check box is broken into lines at blanks.
static QString Ajustar(const QString& texto, const QWidget* control, int ancho) {
    const QFontMetrics medidas(control->font());
    QString resultado;
    QString linea;
    // Greedy wrapping: a word that would overflow starts a new line. A first word is never moved,
    // and a single word wider than the limit stays whole on its own line.
    for (const QString& palabra : texto.split(u' ')) {
        const QString prueba = linea.isEmpty() ? palabra : linea + u' ' + palabra;
        if (!linea.isEmpty() && medidas.horizontalAdvance(prueba) > ancho) {
            resultado += linea + u'\n';
            linea = palabra;
        } else {
            linea = prueba;
        }
    }
    return resultado + linea;
}

void FrmDatos732::Anadir_captions() {
    EscribirCaptions(*this, Captions732());
    // A check box's caption that does not fit is broken into lines.
    for (const Caption& c : Captions732())
        if (auto* casilla = Control<QCheckBox>(c.control))
            casilla->setText(Ajustar(casilla->text(), casilla, casilla->width() - 28));
    // The rate labels are set after the fixed captions, so the date's rates replace the design
    // texts.
    MostrarTiposDeFecha(kTiposGenerales);
    MostrarTiposDeFecha(kTiposRecargo);
}

}  // namespace oxalde
