#pragma once
// The library has no windows: the few things it must tell the user itself go to the function the
// program sets at start-up, which shows each in a message box with the critical icon and the OK
// button only. Until one is set (a test, a tool), or while a check runs the library's work on a
// scratch copy, nothing is shown and the caller gets the failure itself.
#include <functional>
#include <string>

namespace brunsel {

using AvisoCritico = std::function<void(const std::string& texto)>;

// Returns the function set before.
AvisoCritico EstablecerAvisoCritico(AvisoCritico aviso);
// Returns once the user has read it; false when nothing could be shown.
bool MostrarAvisoCritico(const std::string& texto);

// Nothing shown while it lives: a check says its findings its own way.
class SinAvisoCritico {
public:
    SinAvisoCritico() : antes_(EstablecerAvisoCritico({})) {}
    ~SinAvisoCritico() { EstablecerAvisoCritico(std::move(antes_)); }
    SinAvisoCritico(const SinAvisoCritico&) = delete;
    SinAvisoCritico& operator=(const SinAvisoCritico&) = delete;

private:
    AvisoCritico antes_;
};

}  // namespace brunsel
