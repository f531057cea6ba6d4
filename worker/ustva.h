// The advance VAT return, and the special advance payment.
#pragma once

#include "datentext.h"
#include "versand.h"

namespace korvex {

// Ends ERiC, whatever the outcome.
int UStVAErzeugenUndVersenden(Datentext daten, const Versandauftrag& auftrag,
                              Meldungspuffer& meldung);

}  // namespace korvex
