#pragma once
// The liquidation of a form-732 declaration: the bases and surcharges that its tax situation and
// taxable events exclude are zeroed, the quotas follow from the bases at the rates in force on
// the declaration's date, and the total adds the quotas. Every value goes through the record's
// Lets, so each is stored in whole cents.
#include "form732/cDatos732.h"

namespace oxalde {

class cDecResumen;

// On the record, dated by the declaration header's FECHA.
void CalcularLiquidacion(cDatos732& datos, const cDecResumen& cabecera);

}  // namespace oxalde
