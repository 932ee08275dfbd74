/*
 * Builds and reads the slot arrays that carry a form-732 record to and from the library. One
 * ordered list of member pointers defines the load order. The validation order reuses its first 23
 * entries and appends the fields that the check needs. The generic helpers BufferDe, Cargar,
 * Volcar and BufferDeclaracionDe walk these lists slot by slot, so changing an entry's position
 * changes what the library reads in that slot.
 */
#include "form732/buffers732.h"

#include "compartido/miembros_registro.h"

namespace oxalde {
namespace {

using C = Campos732;

// The stored fields in the detail table's column order.
const Casillas<C>& CasillasCarga() {
    // Built once on first use; the position of an entry is its slot number, 0 to 46.
    static const Casillas<C> c = {
        &C::TRANIF,    &C::TRANOM,  &C::TRADIRECC, &C::TRAPROVINCIA, &C::TRAPAIS,   &C::SITTIB1, &C::SITTIB2,
        &C::SITTIB3,   &C::SITTIB4, &C::SITTIB5,   &C::SITTIB6,      &C::HECHO1,    &C::HECHO2,  &C::HECHO3,
        &C::HECHO4,    &C::HECHO5,  &C::HECHO6,    &C::TMEDIO,       &C::MARCAV,    &C::TIPOV,   &C::MODELOV,
        &C::NBASTIDOR, &C::CLASIF,  &C::FABRICB,   &C::ESLORAMAX,    &C::NCONSTRUC, &C::MODELOB, &C::FABRICA,
        &C::PESOMAX,   &C::NSERIE,  &C::ANOFAB,    &C::MODELOA,      &C::BASE16,    &C::CUOTA16, &C::BASE7,
        &C::CUOTA7,    &C::BASE4,   &C::CUOTA4,    &C::BAEQ4,        &C::CUEQ4,     &C::BAEQ175, &C::CUEQ175,
        &C::BAEQ1,     &C::CUEQ1,   &C::BAEQ05,    &C::CUEQ05,       &C::TOTAL,
    };
    return c;
}

// Slots 2 to 41 of the validation buffer (slot 0 is MODOP, slot 1 the DNI's first character):
// the stored fields up to CLASIF, then the rest of the technical data and the amounts checked.
const Casillas<C>& CasillasValidacion() {
    static const Casillas<C> c = [] {
        const auto& carga = CasillasCarga();
        // The first 23 entries run from TRANIF to CLASIF. The 17 appended entries bring the total
        // to 40, which are written from slot 2, so the buffer spans slots 0 to 41, matching
        // kCasillasValidacion732 = 42.
        Casillas<C> v(carga.begin(), carga.begin() + 23);
        v.insert(v.end(), {&C::FABRICB, &C::NCONSTRUC, &C::FABRICA, &C::NSERIE, &C::ANOFAB, &C::BASE16, &C::BASE7,
                           &C::BASE4, &C::BAEQ4, &C::BAEQ175, &C::BAEQ1, &C::BAEQ05, &C::TOTAL, &C::CUOTA16,
                           &C::CUOTA7, &C::CUEQ4, &C::CUEQ1});
        return v;
    }();
    return c;
}

// Only the DNI's first character is sent; an empty DNI gives an empty string.
vb::Variant PrimeraLetra(const QString& dni) { return Valor(dni.left(1)); }

}  // namespace

vb::Variant BufferCarga732(const Campos732& campos) { return BufferDe(campos, CasillasCarga(), kCasillasCarga732); }

void LeerBufferCarga732(const vb::Variant& buffer, Campos732& campos) { Cargar(campos, CasillasCarga(), buffer); }

vb::Variant BufferValidacion732(const cDatos732& datos, const cDecResumen& cabecera) {
    // Slots 0 and 1 are filled by hand before the field list fills slots 2 onward.
    vb::Variant buffer = vb::Variant::Array1(0, kCasillasValidacion732 - 1);
    buffer(0) = Valor(datos.MODOP());
    buffer(1) = PrimeraLetra(cabecera.DNI());
    Volcar(datos.Campos(), CasillasValidacion(), 2, buffer);
    return buffer;
}

vb::Variant BufferDeclaracion732(const cDatos732& datos, const cDecResumen& cabecera) {
    // The load order is reused after the header slots, giving 9 + 47 = 56 slots.
    return BufferDeclaracionDe(datos, CasillasCarga(), kCasillasDeclaracion732, cabecera);
}

}  // namespace oxalde
