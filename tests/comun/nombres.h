#pragma once
// Enum values named in failure output instead of numbered: every enum the tests compare gets a
// PrintTo in its own namespace, where GoogleTest looks for one, from the table of its names.
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>

#include "vb/variant.h"

namespace prueba {

// The name of `valor` in `nombres` (its enum's names in order), its number past the table.
template <class E, std::size_t N>
std::string Nombre(E valor, const char* const (&nombres)[N]) {
    const auto n = static_cast<long long>(valor);
    return n >= 0 && n < static_cast<long long>(N) ? nombres[n] : std::to_string(n);
}

inline std::string Nombre(vb::Tipo tipo) {
    static constexpr const char* kNombres[] = {"Empty", "Null",   "Boolean", "Byte",   "Integer",
                                               "Long",  "Single", "Double",  "String", "Array"};
    static_assert(std::size(kNombres) == std::size_t(vb::Tipo::Array) + 1);
    return Nombre(tipo, kNombres);
}

}  // namespace prueba

namespace vb {
inline void PrintTo(Tipo tipo, std::ostream* os) { *os << prueba::Nombre(tipo); }
}  // namespace vb
