#pragma once
// What a finding of a database's check, or of a failed backup or restore, means to the user, in
// one table for start-up, backup and restore: the text start-up says (both languages, then the
// program ends) and the ones a backup or a restore says after its own first line.
#include <QString>

#include "principal/copia_sqlite.h"

namespace oxalde {

// What fills a finding's text's second and third places: nothing, the journal beside the file,
// the file's folder, the folder and the megabytes needed there, or the file the finding names.
enum class Huecos { Archivo, ConDiario, ConCarpeta, ConCarpetaYMegas, ConDetalle };

struct TextosDefecto {
    int alArrancar = 0;  // 0: a finding only a backup or a restore makes
    int alCopiar = 0;    // of a file a backup or restore reads or writes; 0: one only start-up makes
    int deLaCopia = 0;   // of the backup offered to a restore; 0: never found there
    Huecos huecos = Huecos::Archivo;
    bool conDetalle = false;  // start-up adds the engine's finding, in brackets
};

TextosDefecto TextosDe(DefectoCopia defecto);
// The same for the file `ruta` as it is now: a save cut short that cannot be rolled back names what
// may not be written (the file, its folder, or both).
TextosDefecto TextosDe(DefectoCopia defecto, const QString& ruta);

// Start-up's text for the finding on `ruta`, in both languages, as the file is now.
QString TextoArranque(const QString& ruta, const ResultadoComprobacion& r);
// A backup's or a restore's text `id` (one of a finding's) for the file `ruta`, in the language
// `idioma` (0 Spanish, any other Basque), naming it and what the finding's `huecos` ask for.
QString TextoCopia(int id, Huecos huecos, const QString& ruta, int idioma);

}  // namespace oxalde
