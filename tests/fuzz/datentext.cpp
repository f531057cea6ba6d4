// Export 5. Input: the data text, and the certificate path.
#include <set>

#include "lauf.h"
#include "xmlleser.h"

namespace {

// What the builders write at most once.
const std::set<std::string> Einmalige = {
    // clang-format off
    "Elster", "Elster@xmlns", "DatenTeil", "Nutzdatenblock", "NutzdatenHeader",
    "NutzdatenHeader@version", "NutzdatenTicket", "Empfaenger", "Empfaenger@id", "Hersteller",
    "ProduktName", "ProduktVersion", "Nutzdaten",

    "Anmeldungssteuern", "Anmeldungssteuern@art", "Anmeldungssteuern@version",
    "Anmeldungssteuern@xmlns", "Erstellungsdatum", "Name", "Strasse", "PLZ", "Ort", "Steuerfall",
    "Umsatzsteuervoranmeldung", "Umsatzsteuersondervorauszahlung", "Jahr", "Zeitraum",
    "Steuernummer", "WIdNr", "Kz09", "Kz23", "Kz23_Begruendung", "Kz500", "Kz500_Begruendung",

    "zm", "zm@xmlns", "zm@version", "unternehmer", "knri", "zulassNr", "zulnr1", "zulnr2",
    "anschrift", "name", "strasse", "plz", "ort", "staat", "zm-zeilen", "zm-zeilen@meldeart",
    "zm-zeilen@waehrung", "anzeige", "widerruf", "mzr", "quart", "jahr",
    // clang-format on
};

// How many lines begin so; worked out otherwise than in Korvex.
int ZeilenZaehlen(const std::string& daten, const std::string& anfang) {
  int anzahl = 0;
  // True as long as only blanks have been seen since the line began, so an indented line counts
  // too.
  bool amAnfang = true;
  for (std::size_t i = 0; i < daten.size(); ++i) {
    // Compared before the flag is updated: in " \tZMZeile:" the match is at index 2, while in
    // "xZMZeile:" the x has already cleared the flag.
    if (amAnfang && daten.compare(i, anfang.size(), anfang) == 0) ++anzahl;
    const char zeichen = daten[i];
    // Spaces and tabs leave the flag as it was. CR and LF both begin a new line, so CRLF does no
    // harm: the LF just sets the flag again.
    if (zeichen != ' ' && zeichen != '\t') amAnfang = zeichen == '\r' || zeichen == '\n';
  }
  return anzahl;
}

// Tells whether an element or attribute may occur this often, given the data text. A name that no
// rule covers is refused, which is how markup smuggled in through a value would show up.
bool IstErlaubt(const std::string& name, int anzahl, const std::string& daten) {
  if (Einmalige.contains(name)) return anzahl == 1;
  if (name == "DatenLieferant") return anzahl <= 2;
  // These follow the input: three lines beginning with ZMZeile must give exactly three of each
  // name, and a missing one fails like a surplus one.
  if (name == "zeile" || name == "zeile@umsatzart" || name == "knre" || name == "betrag") {
    return anzahl == ZeilenZaehlen(daten, "ZMZeile");
  }
  // Covers the two-character codes: Kz81 needs a line beginning "Kennzeichen:81:". The closing
  // colon keeps a line such as "Kennzeichen:81_x:" from vouching for it.
  return name.size() == 4 && name.starts_with("Kz") && anzahl == 1 &&
         ZeilenZaehlen(daten, "Kennzeichen:" + name.substr(2) + ":") > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge) {
  const auto texte = Zerlegen(bytes, laenge, 2);
  const std::string& daten = texte[0];
  Lauf lauf(ELSTER_MELDUNG_BYTES);
  // A fixed answer of 13 digits, so that the tax number in the input does not decide what ERiC
  // returns for it.
  lauf.eric.vorgaben["EricMakeElsterStnr"] = {0, {"9198011310010"}};
  const int code = XMLErzeugenUndVersenden(0, 1, lauf.meldung.data(), daten.c_str(), Nirgends,
                                           texte[1].c_str(), "");
  // An unknown DatenArt is the one result after which ERiC must still be running.
  lauf.Pruefen(code == ELSTER_OK, code != ELSTER_DATENART_UNBEKANNT);

  // Control characters in the data text are not ruled out of the document, so its form is judged
  // only for input without them.
  if (code != ELSTER_OK || !HatNurXmlZeichen(daten)) return 0;
  const auto befund = XmlLesen(lauf.eric.ArgumentLesen("EricCreateTH", 0));
  Verlangen(befund.has_value(), "well-formed");
  for (const auto& [name, anzahl] : befund->anzahl) {
    Verlangen(IstErlaubt(name, anzahl, daten), ("the builder's own: " + name).c_str());
  }
  return 0;
}
