#include "registro.h"

#include <memory>
#include <mutex>

#include "cMiscelaneos.h"
#include "com/com.h"

namespace GarobelLib {

void RegistrarClases() {
    static std::once_flag hecho;
    std::call_once(hecho,
                   [] { com::Registrar("GarobelLib.cMiscelaneos", [] { return std::make_shared<cMiscelaneos>(); }); });
}

namespace {
// Registration when the library is loaded.
const bool registrado = (RegistrarClases(), true);
}  // namespace

}  // namespace GarobelLib
