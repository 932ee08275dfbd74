#pragma once
// The journal of a save cut short rolled back into its file only as both were checked: another
// journal put beside the file after its copy passed the check (another copy of the program, a file
// copied by hand), or another file put in the place of the one copied (renamed over it, through a
// link), would otherwise meet what was never checked, and be damaged.
#include <QString>

#include "principal/carpeta_trabajo.h"

namespace oxalde {

// The journal beside `ruta` rolled back into it by the engine, which reads the checked journal's
// bytes in its place, and only while the journal on disk and the file the engine holds are the very
// files `archivo` and `diario` were read from (the same device and node, still under their names)
// holding those very bytes: confirmed under the engine's exclusive lock, before its first write.
// False when they are not: the engine then rolls nothing back and both files stay as found, or
// (the journal replaced after it was read) the file holds the checked roll-back and the journal
// found stays beside it; either way they are left for a check of their own. What else the engine
// meets is raised as DeshacerEnSuSitio raises it.
bool DeshacerConDiarioComprobado(const QString& ruta, const Leido& archivo, const Leido& diario);

}  // namespace oxalde
