// The Zusammenfassende Meldung, the recapitulative statement of intra-community supplies.
#pragma once

#include "datentext.h"
#include "versand.h"

namespace korvex {

// Ends ERiC, whatever the outcome.
int ZMErzeugenUndVersenden(Datentext daten, const Versandauftrag& auftrag, Meldungspuffer& meldung);

}  // namespace korvex
