/*
 * Holds one function-local set of test settings that Pasar and EsperaCopiaMs read; each Enganche
 * swaps in its own and puts back the set it replaced.
 */
#include "principal/costura_prueba.h"

#include <utility>

namespace oxalde::costura {
namespace {

Ajustes& Vigentes() {
    static Ajustes ajustes;
    return ajustes;
}

}  // namespace

void Pasar(Paso paso) {
    if (Vigentes().alPaso) Vigentes().alPaso(paso);
}

// A wait of 0 or less keeps the caller's own: with 0 set, EsperaCopiaMs(5000) returns 5000.
int EsperaCopiaMs(int propia) { return Vigentes().esperaCopiaMs > 0 ? Vigentes().esperaCopiaMs : propia; }

Enganche::Enganche(Ajustes ajustes) : anteriores_(std::exchange(Vigentes(), std::move(ajustes))) {}

Enganche::~Enganche() { Vigentes() = std::move(anteriores_); }

}  // namespace oxalde::costura
