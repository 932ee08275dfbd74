#pragma once
// The library has no windows: the few things it must tell the user itself go to the function the
// program sets at start-up, which shows each in a message box with the critical icon and the OK
// button only. Until one is set (a test, a tool), nothing is shown.
#include <functional>
#include <string>

namespace brunsel {

using AvisoCritico = std::function<void(const std::string& texto)>;

void EstablecerAvisoCritico(AvisoCritico aviso);
// Returns once the user has read it.
void MostrarAvisoCritico(const std::string& texto);

}  // namespace brunsel
