#pragma once
// Every record the windows share, copied as it stands: a window that cannot load leaves them as
// it found them, the window kept open going on from what it had.
#include "compartido/CEntrada.h"
#include "compartido/cDecResumen.h"
#include "compartido/cFecha.h"
#include "compartido/cImOf.h"
#include "form731/cDatos731.h"
#include "form732/cDatos732.h"
#include "registro/cDecDatos.h"
#include "registro/cDecLista.h"

namespace oxalde {

struct RegistrosCompartidos {
    // The records as they stand now.
    RegistrosCompartidos();
    // Puts every record back as it was copied.
    void Restaurar() const;
    bool operator==(const RegistrosCompartidos&) const = default;

    cDecResumen resumen;
    cDecDatos declarante;
    cDecLista lista;
    cDatos731 datos731;
    cDatos732 datos732;
    cImOf impresion;
    CEntrada entrada;
    cFecha fecha;
};

}  // namespace oxalde
