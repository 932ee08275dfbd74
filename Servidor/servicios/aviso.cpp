/*
 * Keeps one process-wide notice function in a function-local static: setting one swaps it in and
 * returns the old one, and showing calls it only when one is set.
 */
#include "servicios/aviso.h"

#include <utility>

namespace brunsel {
namespace {

AvisoCritico& Aviso() {
    static AvisoCritico aviso;
    return aviso;
}

}  // namespace

AvisoCritico EstablecerAvisoCritico(AvisoCritico aviso) { return std::exchange(Aviso(), std::move(aviso)); }

bool MostrarAvisoCritico(const std::string& texto) {
    // An empty function means none is set, so the caller gets false and must report the failure
    // itself.
    if (!Aviso()) return false;
    Aviso()(texto);
    return true;
}

}  // namespace brunsel
