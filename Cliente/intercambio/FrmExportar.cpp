/*
 * A child window for choosing which taxpayers to export. The left grid shows the offered list read
 * from the register, the right grid the chosen list, and four arrow buttons move one or all
 * entries between them. Accept writes the chosen list to a file. All state is held in cExportar:
 * the sort order, the current code in each list, the counts and the file path. Handlers change
 * that state, then call PresentaDatos and PresentaBotones to rebuild both grids and the buttons
 * from it. presentando_ stays false while code moves a selection, so the EnterCell handlers ignore
 * those moves.
 */
#include "intercambio/FrmExportar.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "controles/FlexGrid.h"
#include "controles/controles.h"
#include "intercambio/dialogo_fichero.h"
#include "intercambio/fichero_contri.h"
#include "intercambio/lista_exportar.h"
#include "compartido/biblioteca.h"
#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "compartido/columnas_lista.h"
#include "compartido/etiqueta_ruta.h"
#include "compartido/general.h"
#include "compartido/imagenes.h"
#include "compartido/mensajes.h"
#include "compartido/ventana_principal.h"
#include "compartido/procedimientos.h"

namespace oxalde {
namespace {

// The highlight colour of the current row in both grids.
const QColor kResaltado{0xFF, 0xC0, 0x80};  // &H80C0FF

// The grids' columns: the hidden code, the NIF and the name.
struct Columna {
    int cabecera;  // string id
    int ancho;     // twips, the least
    const char* muestra = "";  // the widest text it shows whole
};
// Column 0 has width 0, which keeps the code hidden; the NIF column is wide enough for
// kNifMasAncho.
constexpr Columna kColumnas[3] = {{9146, 0}, {9147, 1100, kNifMasAncho}, {9148, 2500}};

// The taxpayer code in column 0 of a grid row, or nothing when the cell holds no number.
std::optional<qint32> Codigo(const FlexGrid* grid, int fila) {
    // The header row and rows past the end have no code.
    if (fila < 1 || fila >= grid->Rows()) return std::nullopt;
    const QString texto = grid->TextMatrix(fila, 0);
    // The plain digits the grids are filled with, without the runtime's general conversion.
    bool entero = false;
    // A plain integer parse comes first; only text it rejects goes through the Variant's numeric
    // test and CLng.
    if (const qint32 codigo = texto.toInt(&entero); entero) return codigo;
    const vb::Variant celda(texto.toStdString());
    if (!celda.IsNumeric()) return std::nullopt;
    return celda.CLng();
}

// The chosen grid's rows read from the chosen list where it is held: the code, the NIF and the
// name at their full widths. The window gives the grid this source anew whenever the list has
// changed; a row the list no longer has reads empty.
class ColumnasElegidas : public FuenteFlex {
public:
    // Holds a reference rather than a copy, so each read shows the list as it stands at that
    // moment.
    explicit ColumnasElegidas(const TablaCompacta& tabla) : tabla_(tabla) {}
    int Filas() const override { return tabla_.Cuenta(); }
    QString Texto(int fila, int columna) const override {
        // Grid columns 1 and 2 read table columns 0 and 1; any later column is empty.
        if (fila > tabla_.Cuenta()) return {};
        return columna == 0   ? QString::number(tabla_.Codigo(fila))
               : columna <= 2 ? tabla_.Texto(fila, columna - 1)
                              : QString();
    }

private:
    const TablaCompacta& tabla_;
};

// 0 stands for "no current taxpayer", which PresentaBotones checks when enabling the single-move
// buttons.
qint32 CodigoActual(const FlexGrid* grid) { return Codigo(grid, grid->Row()).value_or(0); }

QColor TextoGrid(const FlexGrid* grid) { return grid->palette().color(QPalette::Text); }

QPushButton* BotonFlecha(QWidget* padre, QStyle::StandardPixmap dibujo) {
    auto* boton = new QPushButton(padre);
    boton->setIcon(padre->style()->standardIcon(dibujo));
    return boton;
}

// The arrow that points back, made once: the style caches an icon's drawings under its picture.
const QIcon& FlechaAtras(const QStyle* estilo) {
    // Static, so the icon is built from the style passed on the first call only; scale(-1, 1)
    // mirrors the forward arrow.
    static const QIcon flecha(
        estilo->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16).transformed(QTransform().scale(-1, 1)));
    return flecha;
}

}  // namespace

// imgmodi_ is created with fraFichero_ as its parent, so that frame has to be built before it;
// members initialise in the order they are declared.
FrmExportar::FrmExportar(QWidget* parent)
    : VentanaHija(QStringLiteral("FrmExportar"), parent),
      lblTitulo_(new QLabel(this)),
      Label1_(Nombrado(new QLabel(this), "Label1")),
      picasc_(new QLabel(this)),
      lblResultado1_(new QLabel(this)),
      lblresultado2_(new QLabel(this)),
      flxDeclaraciones_(new FlexGrid(this)),
      FlxSeleccionados_(new FlexGrid(this)),
      CmdSelTodos_(BotonFlecha(this, QStyle::SP_MediaSeekForward)),
      CmdSelUno_(BotonFlecha(this, QStyle::SP_MediaPlay)),
      CmdDeselUno_(BotonFlecha(this, QStyle::SP_MediaPlay)),
      CmdDeselTodos_(BotonFlecha(this, QStyle::SP_MediaSeekBackward)),
      fraFichero_(new QFrame(this)),
      fraBotones_(new QFrame(this)),
      imgmodi_(new QToolButton(fraFichero_)) {
    // These widgets sit inside the frames, so they are created once the frames exist.
    Label2_ = Nombrado(new QLabel(fraFichero_), "Label2");
    lblfichero_ = new EtiquetaRuta(fraFichero_);
    cmdAceptar_ = Nombrado(new QPushButton(fraBotones_), "cmdAceptar");
    cmdCancelar_ = Nombrado(new QPushButton(fraBotones_), "cmdCancelar");
    // The remove button points back to the offered list.
    CmdDeselUno_->setIcon(FlechaAtras(style()));
    QFont letra = font();
    letra.setFamily(QStringLiteral("Verdana"));
    letra.setPointSizeF(8.25);
    setFont(letra);
    // The chosen grid shows the texts at their full fixed widths: blanks, not an ellipsis.
    for (FlexGrid* grid : {flxDeclaraciones_, FlxSeleccionados_}) {
        grid->Cols(3);
        grid->setTextElideMode(Qt::ElideNone);
    }
    fraFichero_->setFrameShape(QFrame::StyledPanel);
    Label1_->setWordWrap(true);
    imgmodi_->setAutoRaise(true);
    imgmodi_->setCursor(Qt::PointingHandCursor);
    picasc_->setPixmap(style()->standardIcon(QStyle::SP_ArrowUp).pixmap(12, 12));

    // Positions and sizes are given in twips and converted by ColocarEnTwips.
    ColocarEnTwips(lblTitulo_, 120, 120, 8800, 195);
    ColocarEnTwips(Label1_, 120, 465, 3990, 630);
    ColocarEnTwips(flxDeclaraciones_, 120, 1140, 3870, 3450);
    // The sort indicator starts at the origin; ColocarIndicadorOrden moves it over the sorted
    // column.
    ColocarEnTwips(picasc_, 0, 0, 210, 180);
    ColocarEnTwips(CmdSelTodos_, 4300, 1500, 540, 480);
    ColocarEnTwips(CmdSelUno_, 4300, 2100, 540, 480);
    ColocarEnTwips(CmdDeselUno_, 4320, 2940, 540, 480);
    ColocarEnTwips(CmdDeselTodos_, 4320, 3540, 540, 480);
    ColocarEnTwips(FlxSeleccionados_, 5040, 1140, 3870, 3450);
    ColocarEnTwips(lblResultado1_, 120, 4620, 4800, 285);
    ColocarEnTwips(lblresultado2_, 5040, 4620, 4800, 255);
    ColocarEnTwips(fraFichero_, 120, 4950, 5895, 675);
    ColocarEnTwips(Label2_, 120, 30, 5200, 225);
    ColocarEnTwips(imgmodi_, 5460, 300, 300, 300);
    ColocarEnTwips(lblfichero_, 390, 360, 4815, 225);
    ColocarEnTwips(fraBotones_, 6180, 5100, 2895, 465);
    ColocarEnTwips(cmdAceptar_, 30, 60, 1275, 345);
    ColocarEnTwips(cmdCancelar_, 1530, 60, 1275, 345);
    setMinimumSize(TwipsAPixeles(this, 9200), TwipsAPixeles(this, 5800));

    setTabOrder(flxDeclaraciones_, CmdSelTodos_);
    setTabOrder(CmdSelTodos_, CmdSelUno_);
    setTabOrder(CmdSelUno_, CmdDeselUno_);
    setTabOrder(CmdDeselUno_, CmdDeselTodos_);
    setTabOrder(CmdDeselTodos_, FlxSeleccionados_);
    setTabOrder(FlxSeleccionados_, cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdCancelar_);
    // Focus given to the window passes to the offered grid.
    setFocusProxy(flxDeclaraciones_);
    Conectar();
}

void FrmExportar::Conectar() {
    connect(CmdSelUno_, &QPushButton::clicked, this, &FrmExportar::CmdSelUno_Click);
    connect(CmdSelTodos_, &QPushButton::clicked, this, &FrmExportar::CmdSelTodos_Click);
    connect(CmdDeselUno_, &QPushButton::clicked, this, &FrmExportar::CmdDeselUno_Click);
    connect(CmdDeselTodos_, &QPushButton::clicked, this, &FrmExportar::CmdDeselTodos_Click);
    connect(cmdAceptar_, &QPushButton::clicked, this, &FrmExportar::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &FrmExportar::cmdCancelar_Click);
    connect(imgmodi_, &QToolButton::clicked, this, &FrmExportar::imgmodi_Click);

    FlexGrid* o = flxDeclaraciones_;
    // Keeps the pressed header column for the Click handler, which has no column of its own.
    connect(o->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) { columnaPulsada_ = c; });
    // Records whether the press was on the header row; the Click and DblClick handlers both decide
    // by this flag.
    connect(o, &FlexGrid::MouseDown, this, [this, o] { cabeceraOfrecidos_ = o->MouseRow() == 0; });
    connect(o, &FlexGrid::Click, this, [this] {
        auto& e = cExportar::Instancia();
        if (cabeceraOfrecidos_) {
            // A click on the hidden code column does not sort. A click on column 1 or 2 becomes
            // the order, clears the current code and reloads the list.
            if (columnaPulsada_ < 1) return;
            e.CSCO(0);
            e.ORDEN(static_cast<quint8>(columnaPulsada_));
            PresentaDatos();
            PresentaBotones();
        } else if (e.NUMCONTRISEL() > 0) {
            MarcarOfrecido();
        }
    });
    connect(o, &FlexGrid::EnterCell, this, [this] {
        // EnterCell also fires when code moves the selection; presentando_ is false then, so those
        // moves are ignored.
        if (cExportar::Instancia().NUMCONTRISEL() > 0 && presentando_) MarcarOfrecido();
    });
    connect(o, &FlexGrid::DblClick, this, [this] {
        if (!cabeceraOfrecidos_) CmdSelUno_Click();
    });
    connect(o, &FlexGrid::KeyPress, this, [this](char32_t& codigo) {
        if (codigo == kIntro && CmdSelUno_->isEnabled()) CmdSelUno_Click();
    });

    FlexGrid* s = FlxSeleccionados_;
    connect(s, &FlexGrid::MouseDown, this, [this, s] { cabeceraElegidos_ = s->MouseRow() == 0; });
    connect(s, &FlexGrid::Click, this, [this, s] {
        auto& e = cExportar::Instancia();
        // Does nothing while the chosen list is empty; a header click makes the first row's code
        // current.
        if (e.NUMCONTRIEXP() <= 0) return;
        if (cabeceraElegidos_) {
            e.CSCOEXP(Codigo(s, 1).value_or(0));
            return;
        }
        // The flag is lowered so that the EnterCell raised by SeleccionarGrid does not call
        // MarcarElegido again.
        presentando_ = false;
        utilElegidos_.SeleccionarGrid(kResaltado, s->ForeColorSel(), 0);
        presentando_ = true;
        e.CSCOEXP(CodigoActual(s));
    });
    connect(s, &FlexGrid::EnterCell, this, [this, s] {
        if (cExportar::Instancia().NUMCONTRIEXP() > 0 && presentando_) MarcarElegido(TextoGrid(s));
    });
    connect(s, &FlexGrid::DblClick, this, [this] {
        // Both grids and the buttons are refreshed even when no entry was removed.
        if (!cabeceraElegidos_ && CmdDeselUno_->isEnabled()) CmdDeselUno_Click();
        PresentaDatos();
        PresentaBotones();
    });
    connect(s, &FlexGrid::KeyPress, this, [this](char32_t& codigo) {
        if (codigo == kIntro && CmdDeselUno_->isEnabled()) CmdDeselUno_Click();
        PresentaDatos();
        PresentaBotones();
    });
}

// Highlights the row under the cursor, makes its code the current offered one, and updates the
// buttons to match.
void FrmExportar::MarcarOfrecido() {
    presentando_ = false;
    utilOfrecidos_.SeleccionarGrid(kResaltado, TextoGrid(flxDeclaraciones_), 0);
    presentando_ = true;
    cExportar::Instancia().CSCO(CodigoActual(flxDeclaraciones_));
    PresentaBotones();
}

void FrmExportar::MarcarElegido(const QColor& texto) {
    presentando_ = false;
    utilElegidos_.SeleccionarGrid(kResaltado, texto, 0);
    presentando_ = true;
    cExportar::Instancia().CSCOEXP(CodigoActual(FlxSeleccionados_));
    PresentaBotones();
}

// Opening.

void FrmExportar::Form_Load() {
    // The grids are tied to their helpers before InicializarExportacion and PresentaDatos
    // highlight rows; presentando_ is set only at the end, so cell moves during loading are
    // ignored.
    Anadir_captions();
    // Maximised only when the window is hosted in an MDI sub-window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowState(Qt::WindowMaximized);
    FormatearGrids();
    MostrarEtiqueta(lblTitulo_, Cadena(kIdExportarInstrucciones));
    utilOfrecidos_.Flex(flxDeclaraciones_);
    utilElegidos_.Flex(FlxSeleccionados_);
    InicializarExportacion();
    PresentaDatos();
    PresentaBotones();
    presentando_ = true;
}

void FrmExportar::Form_Activate() { DeshabilitarMenus(); }

void FrmExportar::Form_Unload() {
    // The offered list is read again at every opening: its buffer (tens of megabytes for a large
    // register) is not kept for the rest of the run.
    cExportar::Instancia().TablaContriCLEAR();
    RefrescarMenuPrincipal();
}

void FrmExportar::Anadir_captions() {
    constexpr auto C = Propiedad::Consejo;
    static constexpr Caption kCaptions[] = {
        {"", 223},
        {"Label1", 120},
        {"Label2", 140},
        {"cmdAceptar", 118, Propiedad::Texto, 0, 3},
        {"cmdAceptar", 239, C},
        {"cmdCancelar", 119, Propiedad::Texto, 0, 5},
        {"cmdCancelar", 137, C},
    };
    EscribirCaptions(*this, kCaptions);
    imgmodi_->setToolTip(QStringLiteral("Seleccionar fichero"));
    // The column headers are written with the other captions.
    for (FlexGrid* grid : {flxDeclaraciones_, FlxSeleccionados_})
        for (int c = 0; c < 3; ++c) grid->TextMatrix(0, c, Cadena(kColumnas[c].cabecera));
}

// Accept and Cancel side by side in their frame, each at its given width as the least and wide
// enough for its caption and picture in the letter in use.
void FrmExportar::ColocarBotones() {
    // Example: each button is at least 1275 twips wide, or wider when its size hint asks for it;
    // Cancel starts 225 twips after Accept, and the frame ends 90 twips past Cancel.
    int x = TwipsAPixeles(this, 30);
    for (QPushButton* boton : {cmdAceptar_, cmdCancelar_}) {
        const int ancho = std::max(TwipsAPixeles(this, 1275), boton->sizeHint().width());
        boton->setGeometry(x, boton->y(), ancho, boton->height());
        x += ancho + TwipsAPixeles(this, 225);
    }
    fraBotones_->resize(cmdCancelar_->geometry().right() + 1 + TwipsAPixeles(this, 90), fraBotones_->height());
}

// Example: the least column widths are 0, 1100 and 2500 twips. Because the width comes from what
// the grid reports, a wider sample text raises it; at the least, the grid is 3600 + 270 = 3870
// twips, the width used in the layout.
void FrmExportar::FormatearGrids() {
    for (FlexGrid* grid : {flxDeclaraciones_, FlxSeleccionados_}) {
        grid->Rows(2);
        grid->Cols(3);
        int ancho = 0;
        for (int c = 0; c < 3; ++c) {
            grid->TextMatrix(0, c, Cadena(kColumnas[c].cabecera));
            grid->ColWidth(c, kColumnas[c].ancho, QString::fromLatin1(kColumnas[c].muestra));
            // The hidden code column keeps its default alignment.
            if (c > 0) grid->ColAlignment(c, FlexGrid::flexAlignLeftCenter);
            ancho += grid->ColWidth(c);
        }
        grid->resize(TwipsAPixeles(grid, ancho + 270), grid->height());
    }
}

// Resets the order to column 1, both current codes and counts to 0, the chosen list to empty, and
// the file to Contri.txt in the program folder.
void FrmExportar::InicializarExportacion() {
    auto& e = cExportar::Instancia();
    e.ORDEN(1);
    e.CSCO(0);
    e.CSCOEXP(0);
    e.FICHEROAEXPORTAR(CarpetaPrograma() + QStringLiteral("/Contri.txt"));
    e.TablaContriExpCLEAR();
    lblfichero_->setText(e.FICHEROAEXPORTAR());
    lblfichero_->setToolTip(e.FICHEROAEXPORTAR());
    e.NUMCONTRISEL(0);
    e.NUMCONTRIEXP(0);
    imgmodi_->setIcon(QIcon(ImgBotones(13)));
    LimpiarGrids();
}

// Setting Rows to 1 and then 2 drops every old row and leaves the header and one blank row.
void FrmExportar::LimpiarGrids() {
    for (FlexGrid* grid : {flxDeclaraciones_, FlxSeleccionados_}) {
        grid->HighLight(false);
        grid->Rows(1);
        grid->Rows(2);
    }
}

// The offered list.

void FrmExportar::CargarFlxDeclaraciones() {
    auto& e = cExportar::Instancia();
    // The list shown is let go before the register is read again, so that a large one is never
    // held twice; a register found empty leaves one blank row, as at opening.
    e.TablaContriCLEAR();
    flxDeclaraciones_->Rows(1);
    flxDeclaraciones_->Rows(2);
    // When nothing is read, the grid keeps its blank row and gets no new source.
    const vb::Long n = CargarContribuyentes(e);
    if (n == 0) return;
    CargarTablaContribuyentes(e.TablaContriLISTACOMPARTIDA(), n);
}

void FrmExportar::CargarTablaContribuyentes(std::shared_ptr<const vb::Variant> lista, vb::Long filas) {
    FlexGrid* g = flxDeclaraciones_;
    // Redrawing is turned off while the grid's source is replaced.
    g->Redraw(false);
    g->Fuente(std::make_shared<ColumnasDeLista>(std::move(lista), filas, 3));
    g->Redraw(true);
    MostrarEtiqueta(lblResultado1_, Cadena(kIdNumExportarSeleccionados).arg(cExportar::Instancia().NUMCONTRISEL()));
}

// Rebuilds both grids from cExportar. Each current code is looked up in its grid, that row is
// scrolled to and highlighted, and the code is then read back from that row. The chosen count is
// recomputed from the table.
void FrmExportar::PresentaDatos() {
    auto& e = cExportar::Instancia();
    presentando_ = false;
    CargarFlxDeclaraciones();

    FlexGrid* o = flxDeclaraciones_;
    int fila = BuscarFilaGrid(o, 0, e.CSCO());
    o->TopRow(fila);
    utilOfrecidos_.SeleccionarGrid(kResaltado, TextoGrid(o), fila);
    // The current code becomes whatever code the found row holds, so it always names a row that is
    // shown.
    e.CSCO(CodigoActual(o));
    picasc_->show();
    ColocarIndicadorOrden();

    FlexGrid* s = FlxSeleccionados_;
    s->Redraw(false);
    s->Rows(1);
    s->Fuente(std::make_shared<ColumnasElegidas>(e.TablaContriExpLISTA()));
    // Taken from the table, so the count follows every add and removal.
    e.NUMCONTRIEXP(e.TablaContriExpCOUNT());
    s->Redraw(true);
    if (e.NUMCONTRIEXP() != 0) {
        fila = BuscarFilaGrid(s, 0, e.CSCOEXP());
        s->TopRow(fila);
        utilElegidos_.SeleccionarGrid(kResaltado, s->ForeColorSel(), fila);
        e.CSCOEXP(CodigoActual(s));
        // Number and text always one blank apart: the Spanish text brings its own.
        const QString texto = Cadena(kIdExportarSeleccionadosParaExportar);
        MostrarEtiqueta(lblresultado2_,
                        QString::number(e.NUMCONTRIEXP()) + (texto.startsWith(u' ') ? texto : u' ' + texto));
    } else {
        // With nothing chosen, the grid is reset to one blank row and the label is cleared.
        s->HighLight(false);
        s->Rows(1);
        s->Rows(2);
        MostrarEtiqueta(lblresultado2_, QString());
    }
    presentando_ = true;
}

void FrmExportar::ColocarIndicadorOrden() {
    const int orden = cExportar::Instancia().ORDEN();
    FlexGrid* g = flxDeclaraciones_;
    // Only orders 1 and 2 move the indicator, to 250 twips before the right edge of that column
    // and 65 twips down; any other order leaves it where it was.
    if (orden == 1 || orden == 2) {
        const int x = g->x() + TwipsAPixeles(g, g->ColPos(orden) + g->ColWidth(orden) - 250);
        picasc_->move(x, g->y() + TwipsAPixeles(g, 65));
    }
    // Raised so the grid never covers it.
    picasc_->raise();
}

void FrmExportar::PresentaBotones() {
    const auto& e = cExportar::Instancia();
    // The single-move buttons also need a current code (non-zero); Accept needs at least one
    // chosen entry and changes its icon to match.
    const bool ofrecidos = e.NUMCONTRISEL() >= 1;
    const bool elegidos = e.NUMCONTRIEXP() >= 1;
    CmdSelTodos_->setEnabled(ofrecidos);
    CmdSelUno_->setEnabled(ofrecidos && e.CSCO() != 0);
    CmdDeselTodos_->setEnabled(elegidos);
    cmdAceptar_->setEnabled(elegidos);
    CmdDeselUno_->setEnabled(elegidos && e.CSCOEXP() != 0);
    imgmodi_->setEnabled(true);
    cmdCancelar_->setEnabled(true);
    cmdAceptar_->setIcon(QIcon(ImgBotones(elegidos ? 11 : 12)));
    cmdCancelar_->setIcon(QIcon(ImgBotones(9)));
    // Re-laid out last because the width of each button depends on its icon and caption.
    ColocarBotones();
}

// Commands.

void FrmExportar::CmdSelUno_Click() {
    auto& e = cExportar::Instancia();
    const qint32 posicion = e.TablaContriPERTENECE(e.CSCO());
    // Nothing happens when the taxpayer is already chosen or is not found in the offered table
    // (position 0).
    if (e.TablaContriExpPERTENECE(e.CSCO()) != 0 || posicion == 0) return;
    e.COPIARELEMENTOENTRETABLAS(posicion);
    // The newly chosen taxpayer becomes current in the chosen list.
    e.CSCOEXP(e.CSCO());
    // The highlight moves one row down, ready for the next choice.
    FlexGrid* o = flxDeclaraciones_;
    int fila = BuscarFilaGrid(o, 0, e.CSCO());
    // On the last row the highlight stays where it is.
    if (fila < o->Rows() - 1) ++fila;
    presentando_ = false;
    o->TopRow(fila);
    utilOfrecidos_.SeleccionarGrid(kResaltado, TextoGrid(o), fila);
    // The next row's code is stored before PresentaDatos, which looks that code up again.
    e.CSCO(Codigo(o, fila).value_or(0));
    PresentaDatos();
    PresentaBotones();
}

void FrmExportar::CmdSelTodos_Click() {
    auto& e = cExportar::Instancia();
    e.CSCO(0);
    // Space is reserved for every offered row (Rows − 1 leaves out the header) on top of those
    // already chosen.
    e.TablaContriExpRESERVAR(e.TablaContriExpCOUNT() + flxDeclaraciones_->Rows() - 1);
    for (int fila = 1; fila < flxDeclaraciones_->Rows(); ++fila) {
        const auto codigo = Codigo(flxDeclaraciones_, fila);
        // Rows without a code and taxpayers already chosen are skipped.
        if (!codigo || e.TablaContriExpPERTENECE(*codigo) != 0) continue;
        if (const qint32 posicion = e.TablaContriPERTENECE(*codigo)) e.COPIARELEMENTOENTRETABLAS(posicion);
    }
    e.CSCOEXP(0);
    PresentaDatos();
    PresentaBotones();
}

void FrmExportar::CmdDeselUno_Click() {
    auto& e = cExportar::Instancia();
    // The first taxpayer of the list before the removal becomes current (the grid reads the list
    // itself, so it is taken first).
    const auto primero = Codigo(FlxSeleccionados_, 1);
    // The entry removed is the one at the row where the current chosen code is found.
    e.TablaContriExpBORRAR(BuscarFilaGrid(FlxSeleccionados_, 0, e.CSCOEXP()));
    if (!primero) return;
    e.CSCOEXP(*primero);
    PresentaDatos();
    PresentaBotones();
}

void FrmExportar::CmdDeselTodos_Click() {
    auto& e = cExportar::Instancia();
    e.TablaContriExpCLEAR();
    e.CSCOEXP(0);
    PresentaDatos();
    PresentaBotones();
}

// The path comes from the label, which is set alongside FICHEROAEXPORTAR.
void FrmExportar::cmdAceptar_Click() { ExportarFichero(lblfichero_->text()); }

void FrmExportar::cmdCancelar_Click() { Descargar(); }

void FrmExportar::imgmodi_Click() {
    auto& e = cExportar::Instancia();
    const QString ruta = e.FICHEROAEXPORTAR();
    const QString elegido = ElegirFichero(
        this, {QStringLiteral("Exportar a..."), ObtenerRuta(ruta), ObtenerNombreFichero(ruta), true});
    // When no folder comes back, as when the dialog is cancelled, the file stays as it was.
    if (ObtenerRuta(elegido).isEmpty()) return;
    e.FICHEROAEXPORTAR(elegido);
    lblfichero_->setText(elegido);
    lblfichero_->setToolTip(elegido);
}

// Writing the file: every number must fit its field, an existing file is replaced only at the
// user's word and only once the new one is written whole, anything but a file never; a failure
// keeps the window open.
void FrmExportar::ExportarFichero(const QString& ruta) {
    const cExportar& e = cExportar::Instancia();
    // A value that does not fit its field stops the export before any file is looked at; the
    // message depends on whether the value was a number.
    if (const auto excedido = BuscarExcedido(e)) {
        const QString campo = QString::fromLatin1(excedido->campo->etiqueta);
        MsgBox(Cadena(excedido->esNumero ? kIdMsgValorNoCabe : kIdMsgValorNoEsNumero).arg(excedido->dni, campo),
               vbOKOnly | vbExclamation, windowTitle());
        return;
    }
    // A folder, a device, a pipe or a socket under the name is refused before the question: the
    // write would put a file in its place.
    const auto noEsFichero = [&](ClaseFichero clase) {
        MsgBox(TextoNoEsFichero(kIdMsgNoSeExporta, ruta, clase), vbOKOnly | vbExclamation, windowTitle());
    };
    const ClaseFichero clase = ClaseDe(ruta);
    if (NoEsFichero(clase)) return noEsFichero(clase);
    // Only an existing regular file leads to the overwrite question.
    const bool habia = clase == ClaseFichero::Regular;
    if (habia &&
        MsgBox(Cadena(kIdPreguntaSobreescribir), vbYesNo | vbQuestion, QStringLiteral("Confirmación...")) == vbNo)
        return;
    const ResultadoEscritura r = EscribirFicheroContri(ruta, e);
    if (r.estado == ResultadoEscritura::Inalcanzable) {
        MsgBox(Cadena(kIdMsgSinDisqueteExportar), vbOKOnly, windowTitle());
        return;
    }
    // The writer can also find something other than a file, and reports that in the same way.
    if (r.estado == ResultadoEscritura::NoEsFichero) return noEsFichero(r.clase);
    if (r.estado == ResultadoEscritura::Fallido) {
        // That the earlier content is unchanged is said only when there was one.
        const int texto = habia ? kIdMsgExportacionFallida : kIdMsgExportacionFallidaSinAnterior;
        MsgBox(Cadena(texto).arg(ruta, r.detalle), vbOKOnly | vbCritical, windowTitle());
        return;
    }
    // Only a successful write closes the window and refreshes the main menu.
    Descargar();
    RefrescarMenuPrincipal();
}

}  // namespace oxalde
