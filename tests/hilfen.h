// What the native tests, the tests of the DLLs and the fuzz targets share.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The texts are spelled in bytes here, so that the product's own conversion is under test too.
inline const std::string ProgrammstandHinweis =
    "Der von Ihnen eingesetzte Programmstand ist mit dieser Elster-Version nicht mehr kompatibel."
    "\n\nBitte f\xFChren Sie ein Update auf einen passenden Programmstand durch.\n\nSollte Ihnen "
    "kein aktuellerer Stand vorliegen, wenden Sie sich bitte an den Support.";
inline const std::string ZertifikatHinweis =
    "Sie haben kein Zertifikat angegeben. Der authentifizierte Versand ist seit dem 01.01.2013 "
    "gesetzlich verpflichtend.\n\nSollten sie noch kein Zertifikat haben, k\xF6nnen Sie dieses im "
    "ElsterOnline-Portal beantragen.";

// Small declarations that go through. Lines put in front of them take precedence.
inline const std::string KleineUStVA =
    "DatenArt:UStVA\r\nBundesland:2\r\nSteuernummer:198/113/10010\r\nMeldejahr:2026\r\n"
    "Meldezeitraum:01\r\nProduktversion:2026.1 (Build 12345)\r\nName1:M\xFCller & Partner KG\r\n"
    "Kennzeichen:23:1\r\nKennzeichen:23_Begruendung:[2] Eine abweichende Auffassung\r\n";
inline const std::string KleineZM =
    "DatenArt:ZMDO\r\nProduktversion:2026.1 (Build 12345)\r\nZMZeile:ATU12345678:100:L\r\n";
inline const std::string KleineBilanz = "<link:schemaRef href=\"gaap-2023-04-01.xsd\"/>";

// A host's buffer, filled with '#' and followed by guard bytes.
class Hostpuffer {
 public:
  explicit Hostpuffer(std::size_t groesse) : bytes_(groesse + 64, '#') {}

  char* Zeiger() { return bytes_.data(); }
  std::string Text() const { return bytes_.substr(0, bytes_.find('\0')); }

  // Every byte up to the last one that was written.
  std::string Geschrieben() const { return bytes_.substr(0, bytes_.find_last_not_of('#') + 1); }

 private:
  std::string bytes_;
};

inline std::string DateiLesen(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return "(missing)";
  return {std::istreambuf_iterator<char>(datei), {}};
}
