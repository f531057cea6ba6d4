// The electronic balance sheet: the host's XBRL in an ELSTER envelope.
#pragma once

#include <string_view>

#include "versand.h"

namespace korvex {

struct EBilanz {
  std::string_view empfaenger;
  std::string_view datenlieferant;
  const char* produktversion;
  std::string_view xbrl;
};

// Ends ERiC, whatever the outcome.
Versandergebnis EBilanzVersenden(const EBilanz& bilanz, const Versandauftrag& auftrag,
                                 Meldungspuffer& meldung);

}  // namespace korvex
