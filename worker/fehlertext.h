// The message for a result code. Nothing here allocates, so that a failure can always be told.
#pragma once

#include "ericapi.h"
#include "meldungspuffer.h"

namespace korvex {

// For one of ERiC's codes: ERiC's text and, above 0, the details and the number. For one of
// Korvex's own: its cause, without asking ERiC. Either buffer may be null; both stay the caller's.
void FehlertextAufbereiten(int code, EricPuffer ergebnis, EricPuffer serverantwort,
                           Meldungspuffer& meldung);

// Writes the message for one of Korvex's own codes and returns the code.
int EigenenFehlerMelden(int code, Meldungspuffer& meldung);

}  // namespace korvex
