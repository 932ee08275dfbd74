#pragma once
// A home and configuration folders of the test run's own, so that nothing a test does (the file
// dialog's history, the print system's options, font caches) reaches the real user's home.
#include <string>

namespace prueba {

// Points HOME and the XDG folders at a new folder in the temporary folder, removed when this
// process ends. A child started by a test inherits its parent's through the environment. First it
// removes what earlier runs that were killed (Ctrl+C, a time limit) left in the temporary folder.
void HogarPropio();

// A mkdtemp template for a throw-away folder in the temporary folder, named after the run's first
// process, so that the next run removes it if this one is killed before it can.
std::string PlantillaTemporal();

}  // namespace prueba
