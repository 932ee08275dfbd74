/*
 * Maps each code that the library's form-732 check can return to its message string, the tab to
 * select and the control to focus. The kAvisos table is searched by code. Codes 24, 25 and 27
 * share one string id, and their text is composed from two halves plus the rate labels of the
 * declaration's date. The Spanish and Basque word orders differ. PestanaAviso resolves the
 * liquidation tab's number, which depends on the declaration's kind, through a sentinel value.
 */
#include "form732/avisos732.h"

#include <algorithm>
#include <array>

#include "compartido/cadenas.h"
#include "compartido/tipos_iva.h"

namespace oxalde {
namespace {

constexpr int kLiq = kPestanaLiquidacion;
constexpr int kSin = kPestanaSinCambio;
// The shared string id is also the marker that TextoAviso uses to choose the composed wording.
constexpr int kRec = kIdMsgBaseRecargoMayor;  // the composed messages (codes 24, 25 and 27)

// Each row holds the code, the Spanish string id, the tab and the control to focus; codes 14, 22
// and 29 have no row, so the lookup answers nullptr for them.
constexpr std::array<Aviso732, 31> kAvisos = {{
    {1, 267, 1, "txttranif"},      {2, 268, 1, "txttranom"},        {3, 269, 1, "txttrapais"},
    {4, 270, 2, nullptr},          {5, 271, 1, "txttranif"},        {6, 272, 2, "chksittib(0)"},
    {7, 273, 2, "chksittib(1)"},   {8, 274, 2, "chksittib(3)"},     {9, 275, kSin, nullptr},
    {10, 276, 4, "txtmarcav"},     {11, 277, 4, "txttipov"},        {12, 278, 4, "txtmodelov"},
    {13, 279, 4, "txtnbastidor"},  {15, 281, 4, "txtfabricb"},      {16, 282, 4, "txtnconstruc"},
    {17, 283, 4, "txtfabrica"},    {18, 284, 4, "txtnserie"},       {19, 285, 4, "txtanofab"},
    {20, 286, 5, "txtbase16"},     {21, 287, 4, "txtbase16"},       {23, 289, 4, "txtbaeq4"},
    {24, kRec, 4, "txtbaeq1"},     {25, kRec, 4, "txtbaeq05"},      {26, 290, kLiq, "txttotal"},
    {27, kRec, 4, "txtbaeq175"},   {28, 323, 1, "txtTraProvincia"}, {30, 325, 4, "txtbaeq4"},
    {31, 367, kLiq, "txtcuota16"}, {32, 367, kLiq, "txtcuota7"},    {33, 367, kLiq, "txtcueq4"},
    {34, 367, kLiq, "txtcueq1"},
}};

// The surcharge's rate and its base's rate that a composed message names, as the editor's rate
// labels show them on that date.
std::pair<std::string, std::string> TiposDelMensaje(vb::Integer codigo, long fecha) {
    // The rates in force on the declaration's date (yyyymmdd).
    const tipos::TiposIva t = tipos::TiposEn(fecha);
    switch (codigo) {
        // Code 24 names the date's reduced surcharge and reduced rate, written with a point as
        // separator; code 25 names two fixed rates; any other composed code, which here is 27,
        // names the fixed 1.75 rate and the date's general rate.
        case 24: return {tipos::EtiquetaTipo(t.recargoReducido, '.'), tipos::EtiquetaTipo(t.reducido, '.')};
        case 25: return {tipos::EtiquetaTipo(tipos::kTipo05), tipos::EtiquetaTipo(tipos::kTipo4)};
        default: return {tipos::EtiquetaTipo(tipos::kTipo175), tipos::EtiquetaTipo(t.general, '.')};
    }
}

QString SinPorcentaje(const std::string& etiqueta) {
    // Drops the label's last character, which is the per cent sign that Compuesto moves to the
    // front in Basque.
    return QString::fromStdString(etiqueta.substr(0, etiqueta.size() - 1));
}

// Spanish: "<first half><surcharge rate> <second half> <base rate>"; Basque puts the per cent sign first and
// the bare rates before its two halves.
QString Compuesto(const Aviso732& aviso, long fecha, int desplIdioma) {
    const auto [recargo, base] = TiposDelMensaje(aviso.codigo, fecha);
    const QString inicio = Cadena(aviso.id, desplIdioma);
    const QString fin = Cadena(kIdMsgBaseRecargoMayorFin, desplIdioma);
    // Offset 0 gives the Spanish order; any other offset gives the Basque order.
    if (desplIdioma == 0)
        return inicio + QString::fromStdString(recargo) + " " + fin + " " + QString::fromStdString(base);
    return "%" + SinPorcentaje(recargo) + inicio + " " + SinPorcentaje(base) + fin;
}

}  // namespace

const Aviso732* AvisoValidacion732(vb::Integer codigo) {
    // Linear search over the 31 rows; the codes are unique, so the first match is the only one.
    auto it = std::find_if(kAvisos.begin(), kAvisos.end(), [&](const Aviso732& a) { return a.codigo == codigo; });
    return it == kAvisos.end() ? nullptr : &*it;
}

std::span<const Aviso732> AvisosValidacion732() { return kAvisos; }

int PestanaAviso(const Aviso732& aviso, int liquidacion) {
    // Only the sentinel is replaced; kPestanaSinCambio (0) and tabs 1 to 5 pass through unchanged.
    return aviso.pestana == kPestanaLiquidacion ? liquidacion : aviso.pestana;
}

QString TextoAviso(const Aviso732& aviso, long fecha, int desplIdioma) {
    if (aviso.id == kIdMsgBaseRecargoMayor) return Compuesto(aviso, fecha, desplIdioma);
    return Cadena(aviso.id, desplIdioma);
}

}  // namespace oxalde
