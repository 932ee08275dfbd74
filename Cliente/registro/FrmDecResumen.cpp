/*
 * Shows one taxpayer's declarations in a grid and, in a second mode, a header form for starting a
 * new periodic or transport declaration. The cDecResumen singleton holds the state shared with
 * other windows: MODO picks list or header mode, CSCO is the taxpayer, CSDE the chosen declaration
 * and NUMDECLASEL the row count, while Ejercicio, PERIODO, FECHA, Modelo and TIPOLOGIA describe
 * the header being built. Each change to the header or the list is followed by PresentaDatos,
 * which reloads the grid and refills the boxes, and then PresentaBotones, which sets the buttons
 * and panels for the mode. Three flags keep handlers from acting on the program's own changes:
 * SeleccionActiva guards the grid highlight, IgnorarClickCombo the list boxes' clicks, and
 * IgnorarPerdidaFoco their focus-out checks. The commands hand the chosen row to other windows
 * through DarPasoA, or delete it and reload.
 */
#include "registro/FrmDecResumen.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include "controles/CajaFecha.h"
#include "controles/ComboLista.h"
#include "controles/FlexGrid.h"
#include "controles/Pindaro.h"
#include "controles/controles.h"
#include "controles/entrada.h"
#include "compartido/claves_declaracion.h"
#include "compartido/imagenes.h"
#include "compartido/cImOf.h"
#include "registro/cDecDatos.h"
#include "compartido/cDecResumen.h"
#include "registro/declaraciones.h"
#include "registro/frmDecDatos.h"
#include "registro/imagenes_resumen.h"
#include "compartido/CEntrada.h"
#include "compartido/ventana_principal.h"
#include "compartido/avisos.h"
#include "compartido/biblioteca.h"
#include "compartido/cFecha.h"
#include "compartido/cadenas.h"
#include "compartido/general.h"
#include "compartido/mostrar_error.h"
#include "compartido/procedimientos.h"

namespace oxalde {
namespace {

cDecResumen& Resumen() { return cDecResumen::Instancia(); }
// P and T name the two header modes; they are compared with MODO and MODOP.
constexpr QLatin1String P = kModoPeriodica;
constexpr QLatin1String T = kModoTransporte;

// The window's design, in twips: client area, and where the new-declaration boxes go.
constexpr int kAncho = 9480;
constexpr int kAlto = 6795;

// Columns of the declarations grid: header (string id), width in twips (0 hidden), alignment.
struct ColumnaGrid {
    int cabecera;
    int ancho;
    FlexGrid::Alineacion alineacion;
};
// One entry per grid column, in grid order; columns of width 0 are hidden yet still filled by
// RellenarFlxDeclaraciones, and the commands read them through Fila.
const ColumnaGrid kColumnas[kColumnasDeclaracion] = {
    {9308, 0, FlexGrid::flexAlignLeftCenter},     {9309, 1100, FlexGrid::flexAlignCenterCenter},
    {9310, 950, FlexGrid::flexAlignCenterCenter}, {9311, 1600, FlexGrid::flexAlignLeftCenter},
    {9312, 450, FlexGrid::flexAlignCenterCenter}, {9313, 0, FlexGrid::flexAlignLeftCenter},
    {9314, 1600, FlexGrid::flexAlignRightCenter}, {9315, 0, FlexGrid::flexAlignLeftCenter},
    {9316, 0, FlexGrid::flexAlignLeftCenter},     {9317, 0, FlexGrid::flexAlignLeftCenter},
    {9318, 700, FlexGrid::flexAlignCenterCenter},
};

}  // namespace

FrmDecResumen::FrmDecResumen(QWidget* parent)
    : VentanaHija(QStringLiteral("FrmDecResumen"), parent), entrada_(new EntradaVentana(this)) {
    // The font is set before CrearControles, so the controls created there inherit it.
    QFont fuente(QStringLiteral("Verdana"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    CrearControles();
    // The pictures drawn in this file.
    ImgPer_->setPixmap(ImagenNueva(true));
    ImgTra_->setPixmap(ImagenNueva(false));
    resize(sizeHint());
}

QSize FrmDecResumen::sizeHint() const { return {TwipsAPixeles(this, kAncho), TwipsAPixeles(this, kAlto)}; }

// Load, activation, unload.

void FrmDecResumen::Form_Load() {
    // Menus are disabled before loading, and the grid is formatted before Flex and before
    // InicializarDatos empties it. IgnorarClickCombo and SeleccionActiva are set only after the
    // first PresentaDatos and PresentaBotones.
    Anadir_captions();
    DeshabilitarMenus();
    // The window's parent is moved to the top-left corner of its area.
    if (parentWidget()) parentWidget()->move(0, 0);
    FormatearFlxDeclaraciones();
    UtilidadesGrid.Flex(flxDeclaraciones_);
    txtejer_->setFont(QFont(QStringLiteral("Verdana"), font().pointSize()));
    InicializarDatos();
    PresentaDatos();
    PresentaBotones();
    IgnorarClickCombo = false;
    SeleccionActiva = true;
}

void FrmDecResumen::Form_Activate() {
    DeshabilitarMenus();
    // Focus goes to the taxpayer button when there is nothing to select, and to the grid
    // otherwise.
    if (Resumen().NUMDECLASEL() < 1)
        cmdDeclarante_->setFocus();
    else
        flxDeclaraciones_->setFocus();
}

void FrmDecResumen::Form_Unload() {
    entrada_->Descargando();
    RefrescarMenuPrincipal();
}

// The list.

void FrmDecResumen::InicializarDatos() {
    auto& r = Resumen();
    lbldni_->setText(r.DNI());
    lblnombre_->setText(r.NOMBRE());
    FormatearMascaraFecha(txtfecha_);
    // Every load starts in list mode.
    r.MODO(kModoLista);
    // A taxpayer just opened from the list (kEntradaNueva) starts with no chosen declaration;
    // otherwise CSDE is kept, so PresentaDatos reselects the declaration chosen before.
    if (r.ENTRADA() == kEntradaNueva) r.CSDE(0);
    r.NUMDECLASEL(0);
    LimpiarFlxDeclaraciones();
}

void FrmDecResumen::FormatearFlxDeclaraciones() {
    FlexGrid& g = *flxDeclaraciones_;
    g.Rows(2);
    g.Cols(kColumnasDeclaracion);
    for (int c = 0; c < kColumnasDeclaracion; ++c) {
        const ColumnaGrid& col = kColumnas[c];
        g.TextMatrix(0, c, Cadena(col.cabecera));
        g.ColWidth(c, col.ancho);
        // Hidden columns keep their default alignment.
        if (col.ancho > 0) g.ColAlignment(c, col.alineacion);
    }
}

void FrmDecResumen::LimpiarFlxDeclaraciones() {
    flxDeclaraciones_->HighLight(false);
    // Rows(1) drops every data row and Rows(2) adds back one empty row; the sort arrow is hidden
    // along with the data.
    flxDeclaraciones_->Rows(1);
    flxDeclaraciones_->Rows(2);
    picasc_->hide();
}

void FrmDecResumen::CargarFlxDeclaraciones() {
    vb::Variant lista;
    vb::Long csco = Resumen().CSCO();
    // dameResultado fills `lista` and returns the number of declarations, which is stored even
    // when it is zero; only a positive count refills the grid, and PresentaDatos clears it
    // otherwise.
    Resumen().NUMDECLASEL(Declaracion(RutaBDModificable)->dameResultado(lista, csco));
    if (Resumen().NUMDECLASEL() > 0) RellenarFlxDeclaraciones(lista);
}

void FrmDecResumen::RellenarFlxDeclaraciones(const vb::Variant& lista) {
    // Rows lie on the second dimension: a UBound(2) of 2 gives 3 declarations, shown in grid rows
    // 1 to 3 under the header.
    const vb::Long filas = lista.UBound(2) + 1;
    if (filas < 1) return;
    FlexGrid& g = *flxDeclaraciones_;
    g.Redraw(false);
    // Shrinking to the header first drops any rows left from an earlier, longer list.
    g.Rows(1);
    g.Rows(filas + 1);
    for (vb::Long i = 0; i < filas; ++i) {
        const QStringList textos = FilaDeclaracion(lista, i);
        // FilaDeclaracion must return at least one text per grid column.
        for (int c = 0; c < g.Cols(); ++c) g.TextMatrix(i + 1, c, textos[c]);
    }
    g.Redraw(true);
}

void FrmDecResumen::PosicionarFlecha() {
    const FlexGrid& g = *flxDeclaraciones_;
    // The arrow is positioned in the window's coordinates, offset by the grid's position and
    // frame. It ends 250 twips before the right edge of the date column and sits 65 twips below
    // the grid's top.
    const int x = g.x() + TwipsAPixeles(this, g.ColPos(colFecha) + g.ColWidth(colFecha) - 250);
    picasc_->move(x + g.frameWidth(), g.y() + TwipsAPixeles(this, 65));
    picasc_->raise();
}

void FrmDecResumen::CargarPeriodos() {
    // Four rows of two columns each: the name NombreTrimestre gives for codes 1T to 4T and, as
    // item data, the number 1 to 4 that GuardarPeriodo turns back into a code.
    vb::Variant tabla = vb::Variant::Array2(0, 3, 0, 1);
    for (int i = 0; i < 4; ++i) {
        tabla(i, 0) = NombreTrimestre(QString::number(i + 1) + u'T').toStdString();
        tabla(i, 1) = vb::Long(i + 1);
    }
    CargarCombo(cmbperiodo_, tabla, true);
}

void FrmDecResumen::CargarModelos() {
    // These are the two form numbers the model box offers.
    vb::Variant tabla = vb::Variant::Array2(0, 1, 0, 1);
    tabla(0, 0) = kModelo731.latin1();
    tabla(1, 0) = kModelo732.latin1();
    CargarCombo(cmbmodelo_, tabla, false);
}

void FrmDecResumen::SeleccionarFila(int fila) {
    SeleccionActiva = false;
    // The highlight is painted with SeleccionActiva off, so flxDeclaraciones_EnterCell does
    // nothing meanwhile; CSDE is then read from colCSDE of the grid's current row, not from
    // `fila`.
    UtilidadesGrid.SeleccionarGrid(ColorSeleccion, flxDeclaraciones_->ForeColorSel(), fila);
    SeleccionActiva = true;
    Resumen().CSDE(
        vb::Variant(vb::Val(flxDeclaraciones_->TextMatrix(flxDeclaraciones_->Row(), colCSDE).toStdString())).CLng());
}

void FrmDecResumen::PresentaDatos() {
    auto& r = Resumen();
    SeleccionActiva = false;
    const bool lista = r.MODO() == kModoLista;
    // One pair of colours marks list mode; the other pair is used while the header form is shown
    // and the grid is disabled.
    ColorSeleccion = ColorVB(lista ? 0x80C0FF : 0xE0E0E0);
    ColorFondo = ColorVB(lista ? 0xC0E0FF : 0xFFFFFF);
    // In header mode the two new-declaration pictures become cancel (index 0) and accept (index
    // 1), the meanings ImgNueva_Click gives them.
    if (!lista) {
        ImgNueva_[0]->setPixmap(ImgLista(2));
        ImgNueva_[0]->setToolTip(Cadena(kIdConsejoCancelar));
        ImgNueva_[1]->setPixmap(ImgLista(3));
        ImgNueva_[1]->setToolTip(Cadena(kIdDatosDeclaracion));
    }
    flxDeclaraciones_->setEnabled(lista);
    flxDeclaraciones_->BackColorSel(ColorSeleccion);
    flxDeclaraciones_->BackColor(ColorFondo);
    CargarFlxDeclaraciones();
    if (r.NUMDECLASEL() > 0) {
        // The row of the chosen CSDE is found with BuscarFilaGridFinal, scrolled to the top and
        // highlighted, which also rewrites CSDE from that row.
        const int fila = BuscarFilaGridFinal(flxDeclaraciones_, colCSDE, r.CSDE());
        flxDeclaraciones_->TopRow(fila);
        SeleccionarFila(fila);
        picasc_->show();
        PosicionarFlecha();
    } else {
        LimpiarFlxDeclaraciones();
    }
    MostrarEtiqueta(lblResultado_, TextoNumeroDeclaraciones(r.NUMDECLASEL()));
    // The year box shows Ejercicio only in periodic mode with a nonzero year, and nothing
    // otherwise; texto is then set from valor so the shown text matches.
    txtejer_->valor(r.MODO() == P && r.Ejercicio() != 0 ? QString::number(r.Ejercicio()) : QString());
    txtejer_->texto(txtejer_->valor());
    // The date box shows FECHA only in transport mode with a nonzero date, and the empty-date text
    // otherwise.
    txtfecha_->Text(r.MODO() == T && r.FECHA() != 0 ? cFecha::Instancia().LongToString(r.FECHA())
                                                     : cFecha::Instancia().FecVacia());
    if (!lista) {
        // Setting the list boxes here must not count as the user's choice: ClickLista returns
        // false while the rollback holds IgnorarClickCombo true, and the old value comes back at
        // scope end.
        const QScopedValueRollback ignorar(IgnorarClickCombo, true);
        BuscarEnCombo(r.Modelo(), cmbmodelo_);
        BuscarEnCombo(NombreTrimestre(r.PERIODO()).toLower(), cmbperiodo_);
    }
    SeleccionActiva = true;
}

void FrmDecResumen::PresentaBotones() {
    auto& r = Resumen();
    struct Estado {
        QPushButton* cmd;
        EtiquetaEnlace* pic;
        int encendida;
        int apagada;
    };
    // Each button comes with its picture and the image numbers used when it is enabled and when it
    // is disabled.
    const Estado botones[] = {{cmdDatos_, PicDatos_, 1, 5},
                              {cmdEliminar_, PicEli_, 2, 6},
                              {cmdImprimir_, PicImprimir_, 3, 7},
                              {cmdDeclarante_, PicDeclarante_, 4, 8},
                              {cmdCerrar_, PicCerrar_, 9, 10}};
    const bool lista = r.MODO() == kModoLista;
    for (const Estado& b : botones) {
        const bool siempre = b.cmd == cmdDeclarante_ || b.cmd == cmdCerrar_;
        // Outside list mode every button is off. In list mode the taxpayer and close buttons
        // always work, and the others need at least one declaration; with none, cmdDatos_ shows
        // image 5 and cmdDeclarante_ shows image 4.
        const bool activo = lista && (siempre || r.NUMDECLASEL() > 0);
        b.cmd->setEnabled(activo);
        b.pic->setEnabled(activo);
        b.pic->setPixmap(ImagenBoton(activo ? b.encendida : b.apagada, b.pic->size()));
    }
    // The options panel and the new-declaration panel swap with the mode; everything below applies
    // only to the header.
    FraOpciones_->setVisible(lista);
    FraNueva_->setVisible(!lista);
    if (lista) return;
    const bool trimestral = r.MODO() == P;
    Label1_->setText(Cadena(trimestral ? kIdDeclaracionPeriodica : kIdTransporteNuevo));
    // A periodic header asks for year and period, a transport header for a date.
    for (QWidget* w : {static_cast<QWidget*>(lblejer_), static_cast<QWidget*>(txtejer_),
                       static_cast<QWidget*>(lblper_), static_cast<QWidget*>(cmbperiodo_)})
        w->setVisible(trimestral);
    for (QWidget* w : {static_cast<QWidget*>(lblfecha_), static_cast<QWidget*>(txtfecha_)}) w->setVisible(!trimestral);
    ColocarCabecera(trimestral);
}

// The header check.

bool FrmDecResumen::ValidarCampos() {
    auto& r = Resumen();
    // Without a taxpayer key, the check returns false with no message.
    if (r.CSCO() < 1) return false;
    // Nine values go to ValidarDatosComunes, from the year at index 0 to the DNI's first character
    // at index 8; a returned code of 0 means the header is valid.
    vb::Variant buffer = vb::Variant::Array1(0, 8);
    buffer(0) = r.Ejercicio();
    buffer(1) = r.PERIODO().toStdString();
    buffer(2) = r.FECHA();
    buffer(3) = CEntrada::Instancia().FECHAMIN();
    buffer(4) = CEntrada::Instancia().FECHAMAX();
    buffer(5) = r.Modelo().toStdString();
    buffer(6) = r.CSCO();
    buffer(7) = r.MODO().toStdString();
    buffer(8) = r.DNI().left(1).toStdString();
    const int codigo = r.ValidarDatosComunes(buffer);
    if (codigo == 0) return true;
    // A code that AvisoDeCodigo has no text for returns false silently. The others warn and focus
    // the box the warning's caja names: 0 date, 1 year, 2 period, 3 model.
    const auto aviso = AvisoDeCodigo(codigo, CEntrada::Instancia().FECHAMIN(), CEntrada::Instancia().FECHAMAX());
    if (!aviso) return false;
    Advertencia(aviso->texto, windowTitle());
    QWidget* cajas[] = {txtfecha_, txtejer_, cmbperiodo_, cmbmodelo_};
    cajas[aviso->caja]->setFocus();
    return false;
}

// The rows.

int FrmDecResumen::FilaActual() const {
    const vb::Long csde = Resumen().CSDE();
    // 0 means there is no usable row: no declarations, no choice, or a key the grid no longer
    // holds, since the row BuscarFilaGrid returns is checked against it.
    if (Resumen().NUMDECLASEL() < 1 || csde == 0) return 0;
    const int fila = BuscarFilaGrid(flxDeclaraciones_, colCSDE, csde);
    return vb::Val(flxDeclaraciones_->TextMatrix(fila, colCSDE).toStdString()) == csde ? fila : 0;
}

QStringList FrmDecResumen::Fila(int fila) const {
    QStringList textos;
    for (int c = 0; c < kColumnasDeclaracion; ++c) textos << flxDeclaraciones_->TextMatrix(fila, c);
    return textos;
}

void FrmDecResumen::flxDeclaraciones_Click() {
    if (Resumen().NUMDECLASEL() <= 0) return;
    // A click on the header row makes the first row the current, highlighted one.
    SeleccionarFila(ClickEnCabecera ? 1 : 0);
}

void FrmDecResumen::flxDeclaraciones_EnterCell() {
    // SeleccionActiva is false while SeleccionarFila or PresentaDatos moves the highlight, which
    // keeps this handler from acting in the middle of those moves.
    if (Resumen().NUMDECLASEL() > 0 && SeleccionActiva) SeleccionarFila(0);
}

// Commands.

void FrmDecResumen::cmdDatos_Click() {
    const int fila = FilaActual();
    if (fila == 0) return;
    // The row's texts are read into `f` once, so the header is built from a single row.
    const QStringList f = Fila(fila);
    DarPasoA([&](VentanaPrincipal& p) {
        auto& r = Resumen();
        // The row's texts become the header as numbers and codes, and the editor is opened in
        // existing mode with the chosen CSDE.
        r.FECHA(vb::Variant(f[colFechaLong].toStdString()).CLng());
        r.Ejercicio(vb::Variant(f[colEjercicioBruto].toStdString()).CInt());
        r.PERIODO(f[colCodPeriodo].trimmed());
        r.Modelo(f[colModelo].trimmed());
        r.TIPOLOGIA(vb::Variant(f[colTipologia].toStdString()).CByte());
        r.MODOP(f[colTipo].trimmed());
        p.MostrarEditor(r.TIPOLOGIA(), kModoExistente, r.MODOP(), r.CSDE(), this);
    });
}

void FrmDecResumen::cmdDeclarante_Click() {
    DarPasoA([this](VentanaPrincipal& p) {
        auto& datos = cDecDatos::Instancia();
        // cDecDatos is set to existing mode with this window's taxpayer before frmDecDatos is
        // created.
        datos.MODO(kModoExistente);
        datos.CSCO(Resumen().CSCO());
        p.MostrarHija(new frmDecDatos, this);
    });
}

void FrmDecResumen::cmdEliminar_Click() {
    const int fila = FilaActual();
    if (fila == 0) return;
    const QStringList f = Fila(fila);
    // A No returns focus to the grid and changes nothing.
    if (!PreguntaSiNo(PreguntaBorrado(f), Cadena(kIdTituloBorrarDeclaracion))) {
        flxDeclaraciones_->setFocus();
        return;
    }
    // On failure, ConAviso's report is all that happens; on success the list is reloaded and the
    // buttons follow the new count, which may be zero.
    if (!ConAviso(this, [&] { EliminarDeclaracion(Resumen().CSDE(), f[colModelo].trimmed()); })) return;
    PresentaDatos();
    PresentaBotones();
}

void FrmDecResumen::cmdImprimir_Click() {
    const int fila = FilaActual();
    if (fila == 0) return;
    const QStringList f = Fila(fila);
    DarPasoA([&](VentanaPrincipal& p) {
        auto& r = Resumen();
        r.Modelo(f[colModelo].trimmed());
        r.MODOP(f[colTipo].trimmed());
        // Here the year is read from colEjercicio with Val, where cmdDatos_Click uses
        // colEjercicioBruto.
        r.Ejercicio(vb::Integer(vb::Val(f[colEjercicio].toStdString())));
        if (r.MODOP() != P) r.PERIODO(f[colCodPeriodo].trimmed());
        // The date is parsed from the row's date text.
        r.FECHA(cFecha::Instancia().StringToLong(f[colFecha]));
        auto& opciones = cImOf::Instancia();
        // The print options get the same taxpayer, declaration, form, type and period code.
        opciones.CSCO(r.CSCO());
        opciones.CSDE(r.CSDE());
        opciones.Modelo(r.Modelo());
        opciones.MODOP(r.MODOP());
        opciones.PERIODO(f[colCodPeriodo].trimmed());
        p.MostrarImpresion(this);
    });
}

void FrmDecResumen::cmdCerrar_Click() { Descargar(); }

// The new-declaration header.

void FrmDecResumen::ImgPer_Click() { EmpezarDeclaracion(P); }

void FrmDecResumen::ImgTra_Click() { EmpezarDeclaracion(T); }

void FrmDecResumen::Enfocar(QWidget* control) {
    // Moving the focus also ends the silence a cancel asked for (see ImgNueva_MouseUp).
    IgnorarPerdidaFoco = false;
    // With the flag first set false, the rollback saves that false and sets it true. setFocus and
    // processEvents then deliver the focus-out of the box being left, whose LostFocus returns
    // early, and leaving scope puts false back.
    const QScopedValueRollback ignorar(IgnorarPerdidaFoco, true);
    control->setFocus();
    QCoreApplication::processEvents();
}

void FrmDecResumen::EmpezarDeclaracion(const QString& modo) {
    // A taxpayer that was never saved has no key: a declaration for it would have no owner.
    if (Resumen().CSCO() < 1) return;
    // MODO is set first because PresentaDatos and PresentaBotones read it; both list boxes are
    // reloaded each time a header starts.
    Resumen().MODO(modo);
    lblFormato_->setVisible(modo == T);
    CargarModelos();
    CargarPeriodos();
    PresentaDatos();
    PresentaBotones();
    // Focus goes to the year box for a periodic header and to the date box for a transport one.
    Enfocar(modo == P ? static_cast<QWidget*>(txtejer_) : txtfecha_);
}

void FrmDecResumen::txtejer_LostFocus() {
    auto& r = Resumen();
    bool ok = true;
    const QString valor = txtejer_->valor();
    // An empty box means year 0; text that is not a number, or a year above 32767, is refused.
    const int anio = valor.isEmpty() ? 0 : valor.toInt(&ok);
    if (!ok || anio > 32767) {
        // Never a box showing a year the header does not hold.
        txtejer_->valor(r.Ejercicio() ? QString::number(r.Ejercicio()) : QString());
        return;
    }
    // An unchanged year reloads nothing.
    if (anio == r.Ejercicio()) return;
    // Year, date and form type change together.
    const vb::Long fecha = FechaFinTrimestre(vb::Integer(anio), r.PERIODO());
    r.Ejercicio(vb::Integer(anio));
    r.FECHA(fecha);
    r.TIPOLOGIA(0);
    PresentaDatos();
    PresentaBotones();
}

bool FrmDecResumen::CompletarLista(ComboLista* lista, int mensaje) {
    {
        // The typed text is matched to an entry with clicks silenced, so the match does not save
        // through the box's Click handler; the caller saves.
        const QScopedValueRollback ignorar(IgnorarClickCombo, true);
        BuscarEnCombo(lista->Text(), lista);
    }
    // Text that matches no entry shows the warning `mensaje`, and Enfocar then returns focus to
    // the box with focus-out checks silenced, so moving focus back does not warn a second time.
    if (lista->ListIndex() >= 0) return true;
    Advertencia(Cadena(mensaje), Cadena(kIdTituloErrorDatos));
    Enfocar(lista);
    return false;
}

void FrmDecResumen::GuardarPeriodo() {
    auto& r = Resumen();
    // Item data 3 gives the code 3T. An unchanged code reloads nothing; a new one moves FECHA to
    // FechaFinTrimestre of the current year and that period.
    const QString periodo = QString::number(cmbperiodo_->ItemData(cmbperiodo_->ListIndex()).toInt()) + u'T';
    if (periodo == r.PERIODO()) return;
    r.PERIODO(periodo);
    r.FECHA(FechaFinTrimestre(r.Ejercicio(), periodo));
    PresentaDatos();
    PresentaBotones();
}

void FrmDecResumen::GuardarModelo(bool conTipologia) {
    auto& r = Resumen();
    const QString modelo = cmbmodelo_->List(cmbmodelo_->ListIndex());
    if (modelo == r.Modelo()) return;
    r.Modelo(modelo);
    // Only the focus-out path sets TIPOLOGIA from the model; a click keeps it, and
    // ImgNueva_MouseUp sets it before accept.
    if (conTipologia) r.TIPOLOGIA(TipologiaDe(modelo));
    PresentaDatos();
    PresentaBotones();
}

bool FrmDecResumen::ClickLista(ComboLista* lista, int mensaje) {
    // While IgnorarClickCombo is set, a click comes from the program itself and saves nothing.
    if (IgnorarClickCombo) return false;
    if (lista->ListIndex() >= 0) return true;
    Advertencia(Cadena(mensaje), Cadena(kIdTituloErrorDatos));
    lista->setFocus();
    return false;
}

void FrmDecResumen::cmbperiodo_Click() {
    // 320 and 318 are the warning string ids for the period and model boxes.
    if (ClickLista(cmbperiodo_, 320)) GuardarPeriodo();
}

void FrmDecResumen::cmbperiodo_LostFocus() {
    // This check is skipped after a cancel and while Enfocar is moving the focus.
    if (IgnorarPerdidaFoco) return;
    if (CompletarLista(cmbperiodo_, 320)) GuardarPeriodo();
}

void FrmDecResumen::cmbmodelo_Click() {
    if (ClickLista(cmbmodelo_, 318)) GuardarModelo(false);
}

void FrmDecResumen::cmbmodelo_LostFocus() {
    if (IgnorarPerdidaFoco) return;
    if (CompletarLista(cmbmodelo_, 318)) GuardarModelo(true);
}

void FrmDecResumen::txtfecha_LostFocus() {
    auto& r = Resumen();
    // An unchanged date does nothing; an invalid one puts the header's date back and returns focus
    // to the box.
    if (cFecha::Instancia().StringToLong(txtfecha_->Text()) == r.FECHA()) return;
    if (ComprobarFecha()) return;
    txtfecha_->Text(cFecha::Instancia().LongToString(r.FECHA()));
    Enfocar(txtfecha_);
}

bool FrmDecResumen::ComprobarFecha() {
    const QString texto = txtfecha_->Text();
    if (!ValidarFecha(texto)) return false;
    auto& r = Resumen();
    // A valid date rewrites the whole transport header: Ejercicio is FECHA with its last four
    // digits dropped (12345678 gives 1234), PERIODO a fixed code and TIPOLOGIA 0; the model is
    // kept only when the box holds a list entry.
    r.FECHA(cFecha::Instancia().StringToLong(texto));
    // Only an entry of the list is a form number.
    r.Modelo(cmbmodelo_->ListIndex() >= 0 ? cmbmodelo_->List(cmbmodelo_->ListIndex()) : QString());
    r.Ejercicio(vb::Integer(r.FECHA() / 10000));
    r.PERIODO(QStringLiteral("OA"));
    r.TIPOLOGIA(0);
    PresentaDatos();
    PresentaBotones();
    return true;
}

bool FrmDecResumen::ValidarFecha(const QString& texto) {
    if (cFecha::Instancia().EsFecha(texto)) return true;
    Advertencia(Cadena(kIdMsgFechaIncorrecta), Cadena(kIdTituloErrorDatos));
    return false;
}

void FrmDecResumen::ImgNueva_MouseUp(int indice) {
    auto& r = Resumen();
    // A cancel leaves a list box silent, now and while the focus moves away from it; only the
    // pending year or date box may speak.
    if (indice == 0) IgnorarPerdidaFoco = true;
    // On accept a list box still holding the focus finishes too, so the header is what the boxes show.
    QWidget* foco = QApplication::focusWidget();
    if (foco == cmbperiodo_ && !IgnorarPerdidaFoco) cmbperiodo_LostFocus();
    if (foco == cmbmodelo_ && !IgnorarPerdidaFoco) cmbmodelo_LostFocus();
    // The year or date box, whichever the mode uses, is always checked, on cancel too.
    if (r.MODO() != T)
        txtejer_LostFocus();
    else
        txtfecha_LostFocus();
    // ImgNueva_Click passes this TIPOLOGIA to the editor.
    r.TIPOLOGIA(TipologiaDe(r.Modelo()));
    // The date box's message moves the focus, which clears the flag: a cancel keeps it.
    if (indice == 0) IgnorarPerdidaFoco = true;
}

void FrmDecResumen::ImgNueva_Click(int indice) {
    auto& r = Resumen();
    if (indice == 0) {
        // Cancel returns to list mode and reloads, placing the focus the way Form_Activate does.
        r.MODO(kModoLista);
        PresentaDatos();
        PresentaBotones();
        if (r.NUMDECLASEL() < 1)
            cmdDeclarante_->setFocus();
        else
            flxDeclaraciones_->setFocus();
        return;
    }
    // Accept opens the editor only for a header that ValidarCampos passes, as a new declaration
    // with key 0 in the header's mode.
    if (!ValidarCampos()) return;
    DarPasoA([&](VentanaPrincipal& p) { p.MostrarEditor(r.TIPOLOGIA(), kModoNueva, r.MODO(), 0, this); });
}

}  // namespace oxalde
