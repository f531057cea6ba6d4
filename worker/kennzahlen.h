#pragma once

#include "datentext.h"
#include "xmltext.h"

namespace korvex {

// One element for each Kennzahl of the UStVA that has a value, all on one line.
XmlText KennzahlenErzeugen(Datentext daten, int jahr);

}  // namespace korvex
