#pragma once
// The journal of a save cut short rolled back into its file only as it was checked: another
// journal put beside the file after its copy passed the check (another copy of the program, a
// file copied by hand) would otherwise reach the file unchecked and damage it.
#include <QByteArray>
#include <QString>

namespace oxalde {

// The journal beside `ruta` rolled back into it by the engine, which reads `comprobado` (the bytes
// whose roll-back into a copy passed the check) in its place, and only while the journal on disk
// holds those very bytes. False when it does not: the engine then rolls nothing back, or (the
// journal replaced after it was read) the file holds the checked roll-back and the journal found
// stays beside it; either way that journal is left for a check of its own. What else the engine
// meets is raised as DeshacerEnSuSitio raises it.
bool DeshacerConDiarioComprobado(const QString& ruta, const QByteArray& comprobado);

}  // namespace oxalde
