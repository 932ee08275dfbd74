#include "principal/garobel_ventanas.h"

#include <memory>
#include <mutex>

#include "com/com.h"
#include "principal/cSaveAsRestore.h"
#include "compartido/cadenas.h"
#include "compartido/mensajes.h"

namespace oxalde {

// The boxes go through the program's message service, whose owner is the active window: the
// main window that handed over its handle.
void cMiscelaneosVentanas::AccesoAyuOnline() {
    // The component's windows follow Idioma (0 Spanish, anything else Basque).
    MsgBox(Cadena(kIdMsgAsistenciaNoDisponible, Idioma()), vbInformation, Cadena(kIdTituloAsistenciaOnline, Idioma()));
}

void cMiscelaneosVentanas::MostrarOnlineInfo() {
    MsgBox(Cadena(kIdMsgServicioAsistencia, Idioma()), vbInformation, Cadena(kIdTituloDescripcionServicio, Idioma()));
}

void RegistrarVentanasGarobel() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        com::Registrar("GarobelLib.cMiscelaneos", [] { return std::make_shared<cMiscelaneosVentanas>(); });
        com::Registrar("GarobelLib.cSaveAsRestore", [] { return std::make_shared<cSaveAsRestore>(); });
    });
}

namespace {
// Registration when the program starts.
const bool registrado = (RegistrarVentanasGarobel(), true);
}  // namespace

}  // namespace oxalde
