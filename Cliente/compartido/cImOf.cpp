/*
 * Holds the run's single print-options instance, created on first use.
 */
#include "compartido/cImOf.h"

namespace oxalde {

cImOf& cImOf::Instancia() {
    static cImOf opciones;
    return opciones;
}

}  // namespace oxalde
