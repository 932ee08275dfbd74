/*
 * Copies by value the eight shared singleton records as they stand, and can assign them all back,
 * so a failed step leaves them as found.
 */
#include "principal/registros_compartidos.h"

namespace oxalde {

RegistrosCompartidos::RegistrosCompartidos()
    : resumen(cDecResumen::Instancia()),
      declarante(cDecDatos::Instancia()),
      lista(cDecLista::Instancia()),
      datos731(cDatos731::Instancia()),
      datos732(cDatos732::Instancia()),
      impresion(cImOf::Instancia()),
      entrada(CEntrada::Instancia()),
      fecha(cFecha::Instancia()) {}

void RegistrosCompartidos::Restaurar() const {
    // Each singleton is assigned from its copy in place, so code holding references to the
    // singletons sees the restored values.
    cDecResumen::Instancia() = resumen;
    cDecDatos::Instancia() = declarante;
    cDecLista::Instancia() = lista;
    cDatos731::Instancia() = datos731;
    cDatos732::Instancia() = datos732;
    cImOf::Instancia() = impresion;
    CEntrada::Instancia() = entrada;
    cFecha::Instancia() = fecha;
}

}  // namespace oxalde
