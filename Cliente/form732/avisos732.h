#pragma once
// What the form-732 editor shows for each rule the library's check can fail: the message, the
// tab to select and the box that gets the focus. Codes the check never returns have no entry.
#include <QString>
#include <span>

#include "vb/variant.h"

namespace oxalde {

// Tabs of the editor, numbered as its strip numbers them. kPestanaSinCambio leaves the selected tab;
// kPestanaLiquidacion is the liquidation tab, whose number depends on the declaration's kind.
inline constexpr int kPestanaSinCambio = 0;
inline constexpr int kPestanaLiquidacion = -1;

struct Aviso732 {
    vb::Integer codigo;
    int id;             // Spanish string id; the composed messages (24, 25, 27) start with it
    int pestana;        // 1 to 5, or one of the two values above
    const char* foco;   // control that gets the focus, "chksittib(0)" for an element of an array;
                        // nullptr: the focus stays where it is
};

// The entry of a code, or nullptr for any code the check does not return (no message, no tab,
// no focus).
const Aviso732* AvisoValidacion732(vb::Integer codigo);
// Every entry, in code order.
std::span<const Aviso732> AvisosValidacion732();

// The tab to select, the liquidation's being tab `liquidacion` of the strip; kPestanaSinCambio when none.
int PestanaAviso(const Aviso732& aviso, int liquidacion);

// The message in the language of the offset (0 Spanish, kDesplEuskera Basque). Codes 24, 25 and 27 name
// the rates the editor shows for a declaration of that date.
QString TextoAviso(const Aviso732& aviso, long fecha, int desplIdioma);

}  // namespace oxalde
