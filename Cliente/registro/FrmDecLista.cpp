/*
 * Shows the taxpayers of the database in a grid and lets the user pick one to open or to delete,
 * the mode coming from the shared cDecLista. That singleton holds the window's state: CSCO is the
 * chosen taxpayer's key, read from the hidden column 0 of the highlighted row, NUMDECLASEL is the
 * row count and ORDEN is the sort column. Form_Load runs its steps in a fixed order: grid layout,
 * list reset, load and highlight, then the title and buttons for the mode. A header click re-sorts
 * through ORDEN and reloads. A row click, cell entry, double-click or Enter feeds the highlight
 * and the accept command, which either deletes after a question or hands the chosen taxpayer to
 * the declarations window through cDecResumen.
 */
#include "registro/FrmDecLista.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVBoxLayout>

#include "controles/FlexGrid.h"
#include "controles/controles.h"
#include "registro/cDecDatos.h"
#include "registro/cDecLista.h"
#include "compartido/claves_declaracion.h"
#include "compartido/cDecResumen.h"
#include "registro/declarante_textos.h"
#include "compartido/biblioteca.h"
#include "compartido/cadenas.h"
#include "compartido/captions.h"
#include "compartido/columnas_lista.h"
#include "compartido/general.h"
#include "compartido/mensajes.h"
#include "compartido/mostrar_error.h"
#include "compartido/ventana_principal.h"
#include "compartido/procedimientos.h"

namespace oxalde {
namespace {

const QColor kResaltado(255, 192, 128);  // the highlighted row

// One entry of kColumnas per grid column, in grid order; FormatearflxDeclarantes and the column
// count both come from the table's size, so adding an entry adds a column.
struct Columna {
    int cabecera;  // string id
    int ancho;     // twips, the least; 0 hidden
    FlexGrid::Alineacion alineacion;
    const char* muestra = "";  // the widest text it shows whole
};

// Column 0 is hidden and holds the key that Resaltar and cmdAceptar_Click read back with Val;
// columns 1 and 2 are the only ones a header click sorts by, and cmdAceptar_Click reads the DNI
// and name from them; it tests the numbers in columns 5 and 6 before deleting.
const Columna kColumnas[] = {
    {9319, 0, FlexGrid::flexAlignLeftCenter},    {9320, 1100, FlexGrid::flexAlignLeftCenter, kNifMasAncho},
    {9321, 2700, FlexGrid::flexAlignLeftCenter}, {9322, 2000, FlexGrid::flexAlignLeftCenter},
    {9323, 2000, FlexGrid::flexAlignLeftCenter}, {9324, 600, FlexGrid::flexAlignRightCenter},
    {9325, 600, FlexGrid::flexAlignRightCenter},
};

// Any MODO other than kListaAbrir is treated as delete mode by PresentaModo and cmdAceptar_Click.
bool Abrir() { return cDecLista::Instancia().MODO() == kListaAbrir; }

// Lays a clickable picture over the button's left side, 6 pixels in and centred vertically; as a
// child of the button it moves with it, and the constructor connects its clicked signal to the
// same slot as the button.
EtiquetaEnlace* Imagen(QPushButton* boton, const char* nombre, QStyle::StandardPixmap figura) {
    auto* pic = Nombrado(new EtiquetaEnlace(boton), nombre);
    pic->setPixmap(boton->style()->standardPixmap(figura));
    pic->move(6, (boton->sizeHint().height() - pic->pixmap().height()) / 2);
    return pic;
}

}  // namespace

FrmDecLista::FrmDecLista(QWidget* parent)
    : VentanaHija(QStringLiteral("FrmDecLista"), parent),
      flx_(Nombrado(new FlexGrid, "flxDeclarantes")),
      lblayuda_(Nombrado(new QLabel, "lblayuda")),
      lblResultado_(Nombrado(new QLabel(QStringLiteral("0 declarantes seleccionados")), "lblResultado")),
      picasc_(Nombrado(new QLabel(flx_->horizontalHeader()->viewport()), "picasc")),
      cmdAceptar_(Nombrado(new QPushButton, "cmdAceptar")),
      cmdCancelar_(Nombrado(new QPushButton, "cmdCancelar")) {
    // The columns' widths were made for a small font.
    QFont letra = flx_->font();
    letra.setPointSize(8);
    flx_->setFont(letra);
    lblayuda_->setWordWrap(true);
    picasc_->setPixmap(style()->standardPixmap(QStyle::SP_ArrowUp).scaled(12, 12, Qt::KeepAspectRatio));
    picasc_->hide();
    for (QPushButton* b : {cmdAceptar_, cmdCancelar_}) b->setMinimumWidth(130);
    // PicAce_ and PicEli_ share the accept button; PresentaModo shows only the one that matches
    // the mode.
    PicAce_ = Imagen(cmdAceptar_, "PicAce", QStyle::SP_DialogOpenButton);
    PicEli_ = Imagen(cmdAceptar_, "PicEli", QStyle::SP_TrashIcon);
    Piccan_ = Imagen(cmdCancelar_, "Piccan", QStyle::SP_DialogCancelButton);

    auto* botones = new QHBoxLayout;
    botones->addWidget(lblResultado_);
    botones->addStretch();
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar_);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(lblayuda_);
    todo->addWidget(flx_, 1);
    todo->addLayout(botones);

    // MouseDown records whether the press was on the header row, and flx_Click and flx_DblClick
    // read that flag.
    connect(flx_, &FlexGrid::MouseDown, this, &FrmDecLista::flx_MouseDown);
    // A press on a header cell makes its column current: the click that follows sorts by it.
    connect(flx_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int columna) {
        if (flx_->Row() > 0) flx_->Col(columna);
    });
    connect(flx_, &FlexGrid::Click, this, &FrmDecLista::flx_Click);
    connect(flx_, &FlexGrid::EnterCell, this, &FrmDecLista::flx_EnterCell);
    connect(flx_, &FlexGrid::DblClick, this, &FrmDecLista::flx_DblClick);
    connect(flx_, &FlexGrid::KeyPress, this, &FrmDecLista::flx_KeyPress);
    for (auto* aceptar : {PicAce_, PicEli_})
        connect(aceptar, &EtiquetaEnlace::clicked, this, &FrmDecLista::cmdAceptar_Click);
    connect(cmdAceptar_, &QPushButton::clicked, this, &FrmDecLista::cmdAceptar_Click);
    connect(Piccan_, &EtiquetaEnlace::clicked, this, &FrmDecLista::cmdCancelar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &FrmDecLista::cmdCancelar_Click);
}

// 9800 by 6000 twips, converted with the window's own resolution.
QSize FrmDecLista::sizeHint() const { return {TwipsAPixeles(this, 9800), TwipsAPixeles(this, 6000)}; }

void FrmDecLista::Anadir_captions() {
    static constexpr Caption kCaptions[] = {{"", 114}, {"lblayuda", 120}, {"cmdCancelar", 250, Propiedad::Consejo}};
    EscribirCaptions(*this, kCaptions);
}

// The grid is laid out before Flex and before loading, and the list state is reset before
// PresentaDatos reads CSCO and ORDEN. PresentaModo comes after loading because it enables accept
// from NUMDECLASEL.
void FrmDecLista::Form_Load() {
    Anadir_captions();
    // When hosted in an MDI subwindow, the list opens at the top-left corner of the MDI area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
    FormatearflxDeclarantes();
    utilidades_.Flex(flx_);
    InicializarLista();
    PresentaDatos();
    PresentaModo();
    seleccionActiva_ = true;
}

void FrmDecLista::Form_Activate() { DeshabilitarMenus(); }

void FrmDecLista::Form_Unload() { RefrescarMenuPrincipal(); }

void FrmDecLista::FormatearflxDeclarantes() {
    // The grid starts with the header row and one empty data row.
    flx_->Rows(2);
    flx_->Cols(int(std::size(kColumnas)));
    for (int c = 0; c < flx_->Cols(); ++c) {
        const Columna& k = kColumnas[c];
        flx_->TextMatrix(0, c, Cadena(k.cabecera));
        flx_->ColWidth(c, k.ancho, QString::fromLatin1(k.muestra));
        // Column 0 keeps its default alignment; it is hidden.
        if (c > 0) flx_->ColAlignment(c, k.alineacion);
    }
}

void FrmDecLista::InicializarLista() {
    cDecLista& l = cDecLista::Instancia();
    // CSCO 0 means no taxpayer is chosen, so PresentaDatos highlights row 1; ORDEN 1 sorts by the
    // first visible column.
    l.CSCO(0);
    l.NUMDECLASEL(0);
    l.ORDEN(1);
    LimpiarflxDeclarantes();
}

void FrmDecLista::LimpiarflxDeclarantes() {
    // Shrinking to the header row drops every old data row before one empty row is added back.
    flx_->HighLight(false);
    flx_->Rows(1);
    flx_->Rows(2);
}

void FrmDecLista::PresentaDatos() {
    cDecLista& l = cDecLista::Instancia();
    // The flag stays cleared while the grid is rebuilt, so flx_EnterCell, which returns while it
    // is false, does not highlight rows mid-load.
    seleccionActiva_ = false;
    CargarflxDeclarantes();
    // A nonzero CSCO is searched for in column 0; with no choice, the first data row is used.
    const int fila = l.CSCO() == 0 ? 1 : BuscarFilaGrid(flx_, 0, l.CSCO());
    flx_->TopRow(fila);
    Resaltar(fila);
    PosicionarFlecha();
    seleccionActiva_ = true;
}

void FrmDecLista::CargarflxDeclarantes() {
    cDecLista& l = cDecLista::Instancia();
    auto buffer = std::make_shared<vb::Variant>();
    vb::Long filas = 0;
    {
        // The block ends the Declarante object's scope before the grid is given the buffer.
        auto declarante = Declarante();
        declarante->mdbnameM(RutaBDModificable.toStdString());
        declarante->mdbnameL(RutaBDLectura.toStdString());
        vb::Integer orden = l.ORDEN();
        vb::Integer idioma = static_cast<vb::Integer>(DesplIdioma);
        // dameResultado fills the buffer as a two-dimensional array indexed column first, row
        // second, and returns the row count, which NUMDECLASEL keeps even when it is zero or less.
        filas = declarante->dameResultado(*buffer, orden, idioma);
    }
    l.NUMDECLASEL(filas);
    // With no rows, the grid keeps the single empty row that LimpiarflxDeclarantes left.
    if (filas <= 0) return;
    const int columnas = int(std::size(kColumnas));
    // A value no text can show fails here, as when the texts were copied, not while painting.
    for (vb::Long i = 0; i <= buffer->UBound(2); ++i)
        for (int j = 0; j < columnas; ++j)
            if ((*buffer)(j, i).IsNull()) Texto((*buffer)(j, i));
    // The grid reads the buffer itself: the list is held once while the window shows it.
    flx_->Redraw(false);
    // UBound(2) is the last row index, so a buffer whose rows run 0 to 4 gives 5 data rows.
    const int filasBuffer = int(buffer->UBound(2)) + 1;
    // The buffer is moved into the ColumnasDeLista, together with its row count and the column
    // count from kColumnas.
    flx_->Fuente(std::make_shared<ColumnasDeLista>(std::move(buffer), filasBuffer, columnas));
    flx_->Redraw(true);
    // The label's string has a placeholder that takes the row count.
    MostrarEtiqueta(lblResultado_, Cadena(kIdNumDeclarantesSeleccionados).arg(filas));
}

// The row painted in the highlight colour becomes the chosen taxpayer.
void FrmDecLista::Resaltar(int fila) {
    // SeleccionarGrid paints the row; CSCO is then read from column 0 of the grid's current row,
    // not from `fila`, so Resaltar(0) from flx_Click takes whatever row the click left current.
    utilidades_.SeleccionarGrid(kResaltado, flx_->ForeColorSel(), fila);
    cDecLista::Instancia().CSCO(static_cast<vb::Long>(vb::Val(flx_->TextMatrix(flx_->Row(), 0).toStdString())));
}

void FrmDecLista::PosicionarFlecha() {
    const int orden = cDecLista::Instancia().ORDEN();
    // ORDEN doubles as the column index; only the two sort columns get the arrow, and for any
    // other value it is left untouched.
    if (orden != 1 && orden != 2) return;
    // At the right end of the sort column's header cell; it lies on the header row itself.
    picasc_->show();
    // With ColPos 0 and ColWidth 1100, the arrow's x is 850 twips, 250 before the column's right
    // edge, converted to pixels; y is a fixed 65 twips.
    picasc_->move(TwipsAPixeles(this, flx_->ColPos(orden) + flx_->ColWidth(orden) - 250), TwipsAPixeles(this, 65));
    picasc_->raise();
}

void FrmDecLista::PresentaModo() {
    const bool abrir = Abrir();
    setWindowTitle(Cadena(abrir ? kIdTituloAbrirDeclarante : kIdTituloEliminarDeclarante));
    PicAce_->setVisible(abrir);
    PicEli_->setVisible(!abrir);
    // In open mode the tooltip is left as it was.
    if (!abrir) cmdAceptar_->setToolTip(Cadena(kIdConsejoEliminarDeclarante));
    const Caption botones[] = {
        {"cmdAceptar", abrir ? kIdBotonAceptar : kIdBotonEliminar, Propiedad::Texto, 0, 4, abrir ? 0 : 5},
        {"cmdCancelar", kIdBotonCancelar, Propiedad::Texto, 0, 4, 0}};
    EscribirCaptions(*this, botones);
    // Accept is enabled only when the last load found at least one row.
    cmdAceptar_->setEnabled(cDecLista::Instancia().NUMDECLASEL() > 0);
}

// This is set on every press, so it describes the last press when Click and DblClick follow.
void FrmDecLista::flx_MouseDown() { clickEnCabecera_ = flx_->MouseRow() == 0; }

void FrmDecLista::flx_Click() {
    // With no data row current, nothing happens, for header clicks too.
    if (flx_->Row() < 1) return;
    if (clickEnCabecera_) {
        const int columna = flx_->Col();
        // Only columns 1 and 2 sort; a header click on any other column leaves the list and the
        // choice alone.
        if (columna != 1 && columna != 2) return;
        // The choice is dropped so the reloaded list highlights its first row.
        cDecLista::Instancia().CSCO(0);
        cDecLista::Instancia().ORDEN(static_cast<vb::Byte>(columna));
        PresentaDatos();
        return;
    }
    // The EnterCell guard is off around Resaltar, so flx_EnterCell does not redo the highlight set
    // here.
    seleccionActiva_ = false;
    Resaltar(0);
    seleccionActiva_ = true;
}

void FrmDecLista::flx_EnterCell() {
    // This is ignored while the list is empty or while another handler is moving the highlight.
    if (cDecLista::Instancia().NUMDECLASEL() <= 0 || !seleccionActiva_) return;
    seleccionActiva_ = false;
    Resaltar(flx_->Row());
    seleccionActiva_ = true;
}

void FrmDecLista::flx_DblClick() {
    // A double-click on the header only sorts; on a row it acts as accept.
    if (!clickEnCabecera_ && cmdAceptar_->isEnabled()) cmdAceptar_Click();
}

void FrmDecLista::flx_KeyPress(char32_t& codigo) {
    // Enter on the grid acts as accept while the button is enabled.
    if (codigo == kIntro && cmdAceptar_->isEnabled()) cmdAceptar_Click();
}

void FrmDecLista::cmdAceptar_Click() {
    // Key, DNI and name all come from the one row of the chosen key, so the question names the
    // taxpayer that is deleted or opened.
    const vb::Long csco = cDecLista::Instancia().CSCO();
    // The row BuscarFilaGrid returns is checked against the key, so no choice (CSCO 0) or a key
    // not in the grid does nothing.
    const int fila = BuscarFilaGrid(flx_, 0, csco);
    if (csco == 0 || static_cast<vb::Long>(vb::Val(flx_->TextMatrix(fila, 0).toStdString())) != csco) return;
    const QString dni = flx_->TextMatrix(fila, 1).trimmed();
    const QString nombre = flx_->TextMatrix(fila, 2).trimmed();
    if (!Abrir()) {
        auto val = [&](int c) { return vb::Val(flx_->TextMatrix(fila, c).toStdString()); };
        // A nonzero number in column 5 or 6 makes the question say the taxpayer has declarations.
        const bool conDeclaraciones = val(5) != 0 || val(6) != 0;
        // vbDefaultButton2 makes No the default answer.
        const int respuesta = MsgBox(PreguntaBorrarDeclarante(dni, nombre, conDeclaraciones),
                                     vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Borrado del declarante"));
        if (respuesta == vbYes) {
            cDecDatos::Instancia().CSCO(csco);
            // The key is stored in cDecDatos before BorrarDeclarante runs on it; when ConAviso
            // reports failure, the window stays open.
            if (!ConAviso(this, [] { cDecDatos::Instancia().BorrarDeclarante(); })) return;
        }
        // After a No, or after a deletion that succeeded, the list closes.
        Descargar();
        return;
    }
    DarPasoA([&](VentanaPrincipal& p) {
        cDecResumen& r = cDecResumen::Instancia();
        // kEntradaNueva makes FrmDecResumen::InicializarDatos drop any earlier chosen declaration
        // by setting CSDE to 0.
        r.ENTRADA(kEntradaNueva);
        r.CSCO(csco);
        r.DNI(dni);
        r.NOMBRE(nombre);
        p.MostrarDeclaraciones(this);
    });
}

void FrmDecLista::cmdCancelar_Click() { Descargar(); }

}  // namespace oxalde
