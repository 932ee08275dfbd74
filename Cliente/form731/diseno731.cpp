// The form-731 window as designed: frames, boxes, labels and buttons at their places in twips;
// then its texts in the language in force when it opens, and the rate labels of the
// declaration's date (Anadir_captions).
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <array>

#include "controles/CajaFecha.h"
#include "controles/Pindaro.h"
#include "controles/TiraPestanas.h"
#include "controles/controles.h"
#include "form731/FrmDatos731.h"
#include "form731/captions731.h"
#include "compartido/captions.h"
#include "compartido/cDecResumen.h"

namespace oxalde {

namespace {

// Height of a box and of a label, in twips.
constexpr int kAlto = 300;
// The border of the window's frames.
constexpr int kBorde = QFrame::StyledPanel;
// The leaders of the two refund lines.
const QString kPuntos(21, u'.');

// The header's labels and boxes.
constexpr RotuloEditor kDeclarante[] = {
    {"Label2", 120, 90, 4000, kResaltado},    {"Label3", 240, 480, 900},
    {"lbldni", 1140, 480, 1500, kHundido},    {"Label4", 2760, 480, 1200},
    {"lblnombre", 3960, 480, 5385, kHundido}, {"Label1", 7170, 1050, 2175, kResaltado}};
// The quarterly kind's header labels all share the left edge 120, one under another; only the
// period label is both highlighted and centred.
constexpr RotuloEditor kTrimestral[] = {{"Label5", 120, 90, 1900, kResaltado},
                                        {"Label6", 120, 540, 1100},
                                        {"Label7", 120, 1050, 1100},
                                        {"lblperiodo", 120, 1560, 1935, kResaltado | kCentrado}};
// The transport kind's header has just these two labels; its date box is covered by txtFechaBis,
// which CrearControles places at (120, 870), the last point kCabecera gives.
constexpr RotuloEditor kTransporte[] = {{"Label21", 120, 90, 1900, kResaltado}, {"Label20", 120, 540, 1900}};
// Built once at namespace scope and read by CrearCabecera; it uses the same kAlto and kBorde as
// the data frames, so header boxes and frames match the rest of the window.
const DisenoCabecera kCabecera{kAlto,       kBorde,       kDeclarante, kTrimestral, kTransporte,
                               {1260, 510}, {1260, 1020}, 360,         330,         {120, 870}};

// The quarterly amounts by rate; the rates of the date are set with the captions (Anadir_captions).
constexpr FilaTipo kTipos[] = {{"txtbase16", "lblTipo16", "txtcuota16", nullptr, &tipos::TiposIva::general},
                               {"txtbase7", "lblTipo7", "txtcuota7", nullptr, &tipos::TiposIva::reducido},
                               {"txtbase4", "Label22", "txtcuota4", "4%"}};
// Read by CrearFilasTipo, which CrearDatosP calls with the origin (600, 1200) inside FraDatosP.
constexpr RejillaTipos kRejillaTipos{480, 2400, {2550, 0, 900, kAlto}, 3600};

// One frame per means of transport, two label-and-box pairs a row; the aircraft's long labels of
// its last row are wider. A caption too long for one line takes two, centred on its box.
constexpr CeldaTecnica kVehiculo[] = {{"Label34", "txtmarcav", 0, 0},
                                      {"Label37", "txttipov", 1, 0},
                                      {"Label36", "txtmodelov", 0, 1},
                                      {"Label38", "txtnbastidor", 1, 1},
                                      {"Label39", "txtclasif", 0, 2}};
// The boat's last cell carries its own caption text in the table, as a fifth value; the other
// cells leave it out.
constexpr CeldaTecnica kBarco[] = {
    {"Label41", "txtfabricb", 0, 0},   {"Label44", "txtmarcab", 1, 0},
    {"Label42", "txttipob", 0, 1},     {"Label43", "txtmodelob", 1, 1},
    {"Label45", "txtnconstruc", 0, 2}, {"Label40", "txtesloramax", 1, 2, "Eslora máx.:"}};
constexpr CeldaTecnica kAeronave[] = {{"Label50", "txtfabrica", 0, 0},
                                      {"Label47", "txtmarcaa", 1, 0},
                                      {"Label49", "txttipoa", 0, 1},
                                      {"Label48", "txtmodeloa", 1, 1},
                                      {"Label46", "txtnserie", 0, 2},
                                      {"Label51", "txtpesomax", 0, 3, nullptr, 1560, 1020},
                                      {"Label52", "txtanofab", 1, 3, nullptr, 1560, 1020}};
constexpr MarcoTecnico kMarcosMedio[] = {{"FraVeh", kVehiculo}, {"FraBar", kBarco}, {"FraAer", kAeronave}};
// Designated initializers must follow the declaration order of DisenoTecnico's members, so
// reordering that struct means reordering these lines.
const DisenoTecnico kTecnico{.titulo = {"Label33", 120, 60, 5000, kResaltado},
                             .altoTitulo = kAlto,
                             .estiloMarco = kBorde,
                             .opciones = {360, 360, 5595, 690},
                             .yOpciones = 195,
                             .blanquearOpciones = true,
                             .marco = {360, 1170, 5595, 1455},
                             .origen = {0, 45},
                             .paso = {2760, 330},
                             .etiqueta = {90, -45, 1290, 390},
                             .ajustar = true,
                             .anchoCaja = 1290,
                             .marcos = kMarcosMedio};

}  // namespace

// Makes the six boxes of an account row, each four characters at most, named prefijo for k = 0 and
// prefijo1 to prefijo5 after; CajaCuenta, MostrarCuenta and SalirCajaCuenta find them only by
// these names.
void FrmDatos731::NuevaFilaCuenta(QGroupBox* marco, const char* prefijo, const std::array<int, 6>& izquierdas,
                                  int arriba) {
    // ConectarCajas and MostrarCuenta loop to CuentaIban::kGrupos over the same names, so that
    // count and this 6 go together.
    for (int k = 0; k < 6; ++k) {
        auto* caja = Nombrado(new QLineEdit(marco), NombreCajaCuenta(prefijo, k));
        caja->setMaxLength(4);
        ColocarEnTwips(caja, izquierdas[k], arriba, 720, kAlto);
    }
}

// MostrarCuentaPeriodo and MostrarLiquidacion show or hide this frame by the name given here
// (fraPCC, fraTCC), the account boxes with it.
QGroupBox* FrmDatos731::NuevoGrupo(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* grupo = Nombrado(new QGroupBox(QStringLiteral("IBAN"), padre), QString::fromLatin1(nombre));
    ColocarEnTwips(grupo, x, y, ancho, alto);
    return grupo;
}

void FrmDatos731::CrearControles() {
    // Creation order is the tab order: the data of either kind, the buttons, then the header,
    // whose boxes pass the focus on.
    CrearDatosP();
    CrearDatosT();
    NuevosBotones({this, 7170, 4230, 4830, 2175, 120});
    CrearCabecera(kCabecera);
    // The locked copy of the date stands over the masked box.
    auto* bis = Nombrado(new QLineEdit(fraDeclaT_), QStringLiteral("txtFechaBis"));
    // Read-only, so the shown date cannot be typed over; PrepararPantalla fills it and shows it
    // only for a transport declaration.
    bis->setReadOnly(true);
    ColocarEnTwips(bis, 120, 870, 1500, kAlto);
}

void FrmDatos731::CrearDatosP() {
    // FraDatosT below takes the same rectangle {30, 990, 6975, 4995}, so the two kinds' data share
    // one place in the window.
    QFrame* f = NuevoMarco(this, "FraDatosP", {30, 990, 6975, 4995}, kBorde);
    auto* lblshape = NuevaEtiqueta(f, "lblshape", {240, 150, 6495, 420});
    lblshape->setFrameShape(QFrame::Box);
    lblshape->setAlignment(Qt::AlignCenter);
    Negrita(lblshape);

    NuevaEtiqueta(f, "Label9", {600, 840, 2400, kAlto})->setAlignment(Qt::AlignCenter);
    NuevaEtiqueta(f, "Label10", {3150, 840, 900, kAlto})->setAlignment(Qt::AlignCenter);
    NuevaEtiqueta(f, "Label11", {4200, 840, 2400, kAlto})->setAlignment(Qt::AlignCenter);
    CrearFilasTipo(f, kRejillaTipos, {600, 1200}, kTipos);
    NuevaEtiqueta(f, "Label14", {600, 2850, 1900, kAlto});
    // Starts as the 21 dots of kPuntos; Anadir_captions later moves and stretches it between
    // Label14's caption and txtivadev2, so this position and width are only its first ones.
    NuevaEtiqueta(f, "Label15", {2550, 2850, 1600, kAlto}, kPuntos);
    NuevaNumerica(f, "txtivadev2", 4200, 2850, 2400);

    // MostrarCuentaPeriodo hides fraPCC unless IVADEV2 is above zero and the quarter ends after
    // tipos::kFinTipos2010.
    NuevaFilaCuenta(NuevoGrupo(f, "fraPCC", 465, 3975, 5970, 855), "txtPIban", {1140, 1875, 2610, 3330, 4050, 4755},
                    405);
}

void FrmDatos731::CrearDatosT() {
    QFrame* f = NuevoMarco(this, "FraDatosT", {30, 990, 6975, 4995}, kBorde);
    // Kept in members because the constructor, run after CrearControles, puts both options in one
    // QButtonGroup and their handlers read isChecked.
    optActividad_ = Nombrado(
        new QRadioButton(QStringLiteral("Actividad de transporte de viajeros o de mercancias por carretera"), f),
        QStringLiteral("optActividad"));
    ColocarEnTwips(optActividad_, 240, 90, 6500, kAlto);
    optEntregas_ =
        Nombrado(new QRadioButton(QStringLiteral("Entregas intracomunitarias de medios de transporte nuevos"), f),
                 QStringLiteral("optEntregas"));
    ColocarEnTwips(optEntregas_, 240, 420, 6500, kAlto);

    // Three tabs, one per row of kPestanas, made with empty texts.
    CrearPestanas(f, {300, 780, 6450, 360}, {"", "", ""});
    // An unnamed frame drawn under the three pages and never looked up; it encloses them: FraLiq
    // ends at 1200 + 3650 = 4850, inside 1110 + 3810 = 4920.
    auto* pagina = new QFrame(f);
    pagina->setFrameShape(QFrame::StyledPanel);
    ColocarEnTwips(pagina, 300, 1110, 6450, 3810);

    // The three pages overlap at (450, 1200); the names here must match kPestanas, by which
    // MostrarPestana and TabTra_Click pick the page. FraLiq is taller, 3650, to hold fraTCC, which
    // ends at 2595 + 855 = 3450.
    CrearAdquirente(NuevoMarco(f, "FraAdq", {450, 1200, 6255, 2835}));
    CrearTecnicos(NuevoMarco(f, "FraTec", {450, 1200, 6255, 2835}), kTecnico);
    CrearLiquidacion(NuevoMarco(f, "FraLiq", {450, 1200, 6255, 3650}));
}

void FrmDatos731::CrearAdquirente(QFrame* f) {
    Negrita(NuevaEtiqueta(f, "Label12", {120, 120, 4000, kAlto}));
    struct Fila {
        const char *etiqueta, *caja;
        int ancho;
    };
    const Fila filas[] = {
        {"Label32", "txtadqnif", 1800}, {"Label35", "txtadqnom", 3450}, {"Label31", "txtadqpais", 2400}};
    int y = 720;
    for (const Fila& fila : filas) {
        // Rows fall at y 720, 1260 and 1800; each label is 390 high and 45 above its 300-high box,
        // so a wrapped two-line caption is centred on it: (390 − 300) / 2 = 45.
        NuevaEtiqueta(f, fila.etiqueta, {240, y - 45, 2400, 390})->setWordWrap(true);
        NuevaCaja(f, fila.caja, 2700, y, fila.ancho);
        y += 540;
    }
}

void FrmDatos731::CrearLiquidacion(QFrame* f) {
    // A row of the liquidation: caption and amount, and the rate beside a price.
    auto fila = [this](QWidget* padre, int y, const char* etiqueta, const char* caja,
                       const char* etiquetaTipo = nullptr, const char* tipo = nullptr) {
        NuevaEtiqueta(padre, etiqueta, {120, y, 2100, kAlto});
        NuevaNumerica(padre, caja, 2280, y, 1900);
        // Without a rate box the row stops after the amount, and etiquetaTipo is not used; the row
        // at y 450, for example, puts the price at x 2280 (width 1900) and its rate at x 4980
        // (width 750).
        if (!tipo) return;
        NuevaEtiqueta(padre, etiquetaTipo, {4350, y, 600, kAlto});
        NuevaNumerica(padre, tipo, 4980, y, 750);
    };
    Negrita(NuevaEtiqueta(f, "Label30", {120, 60, 4000, kAlto}));
    fila(f, 450, "Label27", "txtpreadq", "Label28", "txttipoadq");
    fila(f, 840, "Label13", "txtivasop");
    // The sale price, its rate and the maximum refund sit inside fraPrecioVenta, so one setVisible
    // in SeleccionarActividad or an option handler hides all three; their y values 60 and 450
    // count from the frame, that is 1230 and 1620 on the page.
    QFrame* venta = NuevoMarco(f, "fraPrecioVenta", {0, 1170, 6255, 780});
    fila(venta, 60, "Label24", "txtpreven", "Label29", "txttipoven");
    fila(venta, 450, "Label23", "txtmaxdev");

    NuevaEtiqueta(f, "Label26", {120, 2070, 2100, kAlto});
    NuevaEtiqueta(f, "Label25", {1380, 2070, 870, kAlto}, kPuntos);
    NuevaNumerica(f, "txtivadev1", 2280, 2070, 1900);

    QGroupBox* cc = NuevoGrupo(f, "fraTCC", 180, 2595, 5970, 855);
    // Without autoFillBackground Qt would not paint the palette's Window colour, and the light
    // grey (224, 224, 224) would not show.
    cc->setAutoFillBackground(true);
    QPalette paleta = cc->palette();
    paleta.setColor(QPalette::Window, QColor(224, 224, 224));
    cc->setPalette(paleta);
    NuevaFilaCuenta(cc, "txtTIban", {1110, 1830, 2565, 3285, 4020, 4740}, 435);
}

void FrmDatos731::Anadir_captions() {
    // Captions are written first: the leaders below are sized by the width of those final texts.
    EscribirCaptions(*this, Captions731());
    // The dotted leaders run from the end of their caption to the amount box.
    for (auto [texto, puntos, caja] :
         {std::array{"Label14", "Label15", "txtivadev2"}, {"Label26", "Label25", "txtivadev1"}}) {
        auto* etiqueta = Control<QLabel>(texto);
        auto* guia = Control<QLabel>(puntos);
        // All in pixels: a caption at x 40 that measures 150 puts its leader at 194; with the
        // amount box at x 280 the leader is 280 − 194 − 4 = 82 wide, leaving 4 pixels at each end.
        const int x = etiqueta->x() + etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()) + 4;
        guia->setGeometry(x, guia->y(), Control(caja)->x() - x - 4, guia->height());
    }
    // Last, after EscribirCaptions, so the rate labels end up showing the rates of the
    // declaration's date.
    MostrarTiposDeFecha(kTipos);
}

}  // namespace oxalde
