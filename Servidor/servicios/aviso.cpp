#include "servicios/aviso.h"

#include <utility>

namespace brunsel {
namespace {

AvisoCritico& Aviso() {
    static AvisoCritico aviso;
    return aviso;
}

}  // namespace

void EstablecerAvisoCritico(AvisoCritico aviso) { Aviso() = std::move(aviso); }

void MostrarAvisoCritico(const std::string& texto) {
    if (Aviso()) Aviso()(texto);
}

}  // namespace brunsel
