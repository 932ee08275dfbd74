#pragma once
// The library's critical-message hook as a test sets it: in force while the guard lives, the
// one it replaced put back at its end, whatever way the test leaves.
#include <utility>

#include "servicios/aviso.h"

namespace prueba {

class AvisoCritico {
public:
    explicit AvisoCritico(brunsel::AvisoCritico aviso) : anterior_(brunsel::EstablecerAvisoCritico(std::move(aviso))) {}
    ~AvisoCritico() { brunsel::EstablecerAvisoCritico(std::move(anterior_)); }
    AvisoCritico(const AvisoCritico&) = delete;
    AvisoCritico& operator=(const AvisoCritico&) = delete;

private:
    brunsel::AvisoCritico anterior_;
};

}  // namespace prueba
