// The native build has no shell: the call joins the record of ERiC's calls.
#include "plattform.h"

#include "besuch.h"

void korvex::DateiAnzeigen(const char* datei, const char* verzeichnis) {
  const standin::Besuch besuch;
  StandinZustandHolen()->aufrufe.push_back({"DateiAnzeigen", {datei, verzeichnis}});
}
