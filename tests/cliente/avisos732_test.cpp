/*
 * Tests for the form-732 validation notices. AvisoValidacion732 looks up a code's notice,
 * PestanaAviso gives its tab from the liquidation tab number, and TextoAviso builds its text for a
 * date and language offset. Each code has a message id, a quarterly tab, a transport tab and a
 * focus control. Codes 24, 25 and 27 share one composed message whose rates depend on the date.
 */
#include <gtest/gtest.h>

#include <set>

#include "form732/avisos732.h"
#include "compartido/cadenas.h"

using namespace oxalde;

namespace {

// One expected row; a null foco means the notice names no control, and EXPECT_STREQ counts two
// nulls as equal.
struct Esperado {
    int codigo, id, pestanaP, pestanaT;
    const char* foco;
};

constexpr int kRec = kIdMsgBaseRecargoMayor;  // the composed messages (codes 24, 25 and 27)

// The messages, tabs (quarterly, transport) and focus the editor gives each code.
const Esperado kTabla[] = {
    {1, 267, 1, 1, "txttranif"},     {2, 268, 1, 1, "txttranom"},        {3, 269, 1, 1, "txttrapais"},
    {4, 270, 2, 2, nullptr},         {5, 271, 1, 1, "txttranif"},        {6, 272, 2, 2, "chksittib(0)"},
    {7, 273, 2, 2, "chksittib(1)"},  {8, 274, 2, 2, "chksittib(3)"},     {9, 275, 0, 0, nullptr},
    {10, 276, 4, 4, "txtmarcav"},    {11, 277, 4, 4, "txttipov"},        {12, 278, 4, 4, "txtmodelov"},
    {13, 279, 4, 4, "txtnbastidor"}, {15, 281, 4, 4, "txtfabricb"},      {16, 282, 4, 4, "txtnconstruc"},
    {17, 283, 4, 4, "txtfabrica"},   {18, 284, 4, 4, "txtnserie"},       {19, 285, 4, 4, "txtanofab"},
    {20, 286, 5, 5, "txtbase16"},    {21, 287, 4, 4, "txtbase16"},       {23, 289, 4, 4, "txtbaeq4"},
    {24, kRec, 4, 4, "txtbaeq1"},     {25, kRec, 4, 4, "txtbaeq05"},       {26, 290, 4, 5, "txttotal"},
    {27, kRec, 4, 4, "txtbaeq175"},   {28, 323, 1, 1, "txtTraProvincia"}, {30, 325, 4, 4, "txtbaeq4"},
    {31, 367, 4, 5, "txtcuota16"},   {32, 367, 4, 5, "txtcuota7"},       {33, 367, 4, 5, "txtcueq4"},
    {34, 367, 4, 5, "txtcueq1"},
};

TEST(Avisos732, CadaCodigoConSuMensajePestanaYFoco) {
    // Matching the size, with every code found below, means the list holds exactly these codes, as
    // they are all distinct.
    ASSERT_EQ(AvisosValidacion732().size(), std::size(kTabla));
    for (const Esperado& e : kTabla) {
        const Aviso732* a = AvisoValidacion732(static_cast<vb::Integer>(e.codigo));
        ASSERT_NE(a, nullptr) << e.codigo;
        EXPECT_EQ(a->id, e.id) << e.codigo;
        EXPECT_EQ(PestanaAviso(*a, 4), e.pestanaP) << e.codigo;  // the liquidation is tab 4 of the quarterly kind
        EXPECT_EQ(PestanaAviso(*a, 5), e.pestanaT) << e.codigo;  // and tab 5 of the transport kind
        EXPECT_STREQ(a->foco, e.foco) << e.codigo;
        for (int idioma : {0, kDesplEuskera}) {
            const QString texto = TextoAviso(*a, 20110630, idioma);
            EXPECT_FALSE(texto.isEmpty()) << e.codigo << " " << idioma;
            // The composed messages have no single resource to compare with, so for them only
            // non-emptiness is checked.
            if (e.id != kRec) {
                EXPECT_EQ(texto, LoadResString(e.id + idioma)) << e.codigo;
            }
        }
    }
    // Gaps in the numbering (14, 22, 29) and codes outside it give no notice at all.
    for (int codigo : {0, 14, 22, 29, 35, -1, 100})
        EXPECT_EQ(AvisoValidacion732(static_cast<vb::Integer>(codigo)), nullptr);
}

TEST(Avisos732, TextosLiterales) {
    EXPECT_EQ(TextoAviso(*AvisoValidacion732(23), 0, 0),
              "La casilla  base de recargo no puede ser mayor que la base imponible correspondiente");
    // Codes 31 and 34 share message 367, so their texts match.
    EXPECT_EQ(TextoAviso(*AvisoValidacion732(31), 0, kDesplEuskera),
              TextoAviso(*AvisoValidacion732(34), 0, kDesplEuskera));
    EXPECT_EQ(TextoAviso(*AvisoValidacion732(10), 0, kDesplEuskera),
              "Ibilgailu markaren  laukian balioren bat jarri behar da");
    // Every Basque text is its own, never the Spanish one.
    std::set<int> ids;
    // A set, so ids shared by several codes (367 for 31 to 34) are checked once.
    for (const Aviso732& a : AvisosValidacion732()) ids.insert(a.id);
    for (int id : ids) EXPECT_NE(LoadResString(id), LoadResString(id + kDesplEuskera)) << id;
}

TEST(Avisos732, MensajesCompuestosConLosTiposDeLaFecha) {
    const QString es = "La casilla base recargo %1  no puede ser mayor que la casilla base imponible  %2";
    const QString eu = "%%1ko errekargu oinarriaren laukia ezin da handiagoa izan %2ko oinarri ezargarria baino";
    struct Caso {
        int codigo;
        vb::Long fecha;
        const char *recargo, *base;  // as the Spanish text shows them
        const char *recargoEu, *baseEu;
    };
    // The base rate follows the date. For code 24 it is 7% on 20100630 and 8% from 20100701. The
    // Spanish text carries the percent signs and the Basque one the bare numbers.
    for (const Caso& c :
         {Caso{24, 20100630, "1%", "7%", "1", "7"}, Caso{24, 20100701, "1%", "8%", "1", "8"},
          Caso{24, 20120901, "1.4%", "10%", "1.4", "10"}, Caso{25, 20100630, "0,5%", "4%", "0,5", "4"},
          Caso{25, 20121231, "0,5%", "4%", "0,5", "4"}, Caso{27, 20100630, "1,75%", "16%", "1,75", "16"},
          Caso{27, 20120831, "1,75%", "18%", "1,75", "18"}, Caso{27, 20121001, "1,75%", "21%", "1,75", "21"}}) {
        const Aviso732& a = *AvisoValidacion732(static_cast<vb::Integer>(c.codigo));
        // QString::arg with two strings fills %1 with the surcharge rate and %2 with the base
        // rate.
        EXPECT_EQ(TextoAviso(a, c.fecha, 0), es.arg(c.recargo, c.base)) << c.codigo << " " << c.fecha;
        EXPECT_EQ(TextoAviso(a, c.fecha, kDesplEuskera), eu.arg(c.recargoEu, c.baseEu)) << c.codigo << " " << c.fecha;
    }
}

}  // namespace
