#pragma once
// The one place where tests reach into the program: the named points of a keeping aside or of a
// replacement where a kill or another program may come, and how long a copy waits for a file
// another connection holds. The program names its steps and asks for the wait; nothing changes
// unless a test hooks in, for its own scope.
#include <functional>

namespace oxalde::costura {

enum class Paso {
    // A journal kept aside before it is rolled back (DeshacerGuardadoCortado), after each step:
    CarpetaHecha,        // the scratch folder beside the file made
    ArchivoCopiado,      // the file copied into it
    DiarioCopiado,       // the journal copied into it
    CopiaComprobada,     // the copy rolled back and checked
    ArchivoDeshecho,     // the file itself rolled back
    ArchivoSoloCopiado,  // the file copied again alone, its copy with the journal having failed
    // A file replaced by a new one (CopiarBaseAArchivoNuevo), before each step:
    SujetarAnterior,      // the earlier file made whole and held
    ModoEntera,           // an earlier file made whole aside given its mode
    MoverEntera,          // an earlier file made whole aside put in its place
    SincronizarEntera,    // the folder synced after it
    ApartarAcompanantes,  // what lay beside the earlier file moved aside
    SincronizarApartado,  // the folder synced after it
    MoverNueva,           // the new file moved in
    SincronizarNueva,     // the folder synced after it
};

// What the program calls at each step: the hook a test set, if any.
void Pasar(Paso paso);
// How long in all a copy keeps trying a destination another connection holds: `propia`, unless a
// test set another.
int EsperaCopiaMs(int propia);

// What a test sets: the hook run at every step, and the wait (0: the program's own).
struct Ajustes {
    std::function<void(Paso)> alPaso = {};
    int esperaCopiaMs = 0;
};

// For tests: `ajustes` in force while it lives; its end restores those it replaced.
class Enganche {
public:
    explicit Enganche(Ajustes ajustes);
    ~Enganche();
    Enganche(const Enganche&) = delete;
    Enganche& operator=(const Enganche&) = delete;

private:
    Ajustes anteriores_;
};

}  // namespace oxalde::costura
