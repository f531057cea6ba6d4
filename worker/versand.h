// The send pipeline: one finished document through ERiC.
#pragma once

#include "meldungspuffer.h"

namespace korvex {

constexpr const char* HerstellerID = "31417";

// What is sent. These texts and those below go to ERiC as they are, hence zero-terminated.
struct Sendung {
  const char* verfahren;
  const char* datenart;
  const char* datenartVersion;
  const char* produktversion;
  const char* dokument;  // UTF-8, without TransferHeader
};

// How the host wants it sent.
struct Versandauftrag {
  bool ohneAnzeige;
  bool testfall;
  const char* arbeitsverzeichnis;
  const char* zertifikatspfad;
  const char* pin;
};

struct Versandergebnis {
  int code;
  bool datenXmlGeschrieben;
};

// Needs ERiC running and leaves it so. Writes the message only after a failure. Throws nothing,
// and neither may its callers afterwards: a user who is wrongly told "failed" files twice.
Versandergebnis ElsterXMLVersenden(const Sendung& sendung, const Versandauftrag& auftrag,
                                   Meldungspuffer& meldung);

// Puts the ZertifikatHinweis in place of the message if the host named no certificate.
void FehlendesZertifikatMelden(const Versandauftrag& auftrag, Meldungspuffer& meldung);

}  // namespace korvex
