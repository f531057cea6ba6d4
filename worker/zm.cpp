/*
 * Turns the host's data text into the XML of the return, wraps it in the envelope, converts the
 * whole from Latin-1 to UTF-8 and hands it to the send pipeline. The rows are read by cutting
 * fields off the front of a shrinking view, so the order of the cuts is the order of the fields in
 * the data. A row that cannot be read stops everything before the send.
 */
#include "zm.h"

#include <optional>
#include <string>

#include "elster.h"
#include "eric.h"
#include "latin1.h"
#include "umschlag.h"

namespace korvex {
namespace {

using std::string;
using std::string_view;

struct Zeitraum {
  string_view meldezeitraum;
  string_view quart;
};

// Matched as text, so the leading zero counts: "03" gives "23" and "43" gives "3", but a plain "3"
// is not found.
constexpr Zeitraum Zeitraeume[] = {
    {"01", "21"}, {"02", "22"}, {"03", "23"}, {"04", "24"}, {"05", "25"}, {"06", "26"},
    {"07", "27"}, {"08", "28"}, {"09", "29"}, {"10", "30"}, {"11", "31"}, {"12", "32"},
    {"41", "1"},  {"42", "2"},  {"43", "3"},  {"44", "4"},
};

string_view QuartErmitteln(string_view meldezeitraum) {
  for (const Zeitraum& zeitraum : Zeitraeume) {
    if (zeitraum.meldezeitraum == meldezeitraum) return zeitraum.quart;
  }
  // An unknown or empty value goes into the XML as it is.
  return meldezeitraum;
}

// Takes a field and its colon off the rest. The CR that ends the row stays, so that every later
// field is empty. Looking no further than the field keeps rows without CR from costing n² steps.
string_view FeldAbtrennen(string_view& rest) {
  // Without a colon or CR the field is the whole rest. From "DE123:500:L" it returns "DE123" and
  // leaves "500:L"; a rest that starts with CR gives an empty field and stays as it is.
  const string_view feld = rest.substr(0, rest.find_first_of(":\r"));
  rest.remove_prefix(feld.size());
  if (rest.starts_with(':')) rest.remove_prefix(1);
  return feld;
}

// Takes one character off the rest, unless the row has ended.
string_view ZeichenAbtrennen(string_view& rest) {
  const string_view zeichen = rest.substr(0, rest.starts_with('\r') ? 0 : 1);
  rest.remove_prefix(zeichen.size());
  return zeichen;
}

// False if the data text breaks off behind a row's key.
bool ZMZeilenErzeugen(Datentext daten, XmlText& xml) {
  constexpr string_view schluessel = "ZMZeile";
  // The search resumes right behind the key just handled, so each pass moves forward.
  for (auto pos = ZeileFinden(schluessel, daten); pos != string_view::npos;
       pos = ZeileFinden(schluessel, daten, pos + schluessel.size())) {
    string_view rest = daten.substr(pos + schluessel.size());
    if (rest.empty()) return false;
    ZeichenAbtrennen(rest);  // the colon, or whatever stands in its place
    const string_view knre = FeldAbtrennen(rest);
    const string_view betrag = FeldAbtrennen(rest);
    // The row holds this character last, yet the XML needs it first. The two fields before it must
    // therefore be cut off beforehand and kept: ":DE123:500:L" gives knre DE123, betrag 500 and
    // umsatzart L.
    xml.Oeffnen("zeile", {{"umsatzart", ZeichenAbtrennen(rest)}})
        .Element("knre", knre)
        .Element("betrag", betrag)
        .Schliessen("zeile");
  }
  return true;
}

// In Latin-1; nothing if the rows cannot be read.
std::optional<string> ZMErzeugen(Datentext daten) {
  const auto wert = [&](string_view schluessel) { return WertAusDatenLesen(schluessel, daten); };
  // Only the exact text "true" selects 11; a missing value or "True" gives 10.
  const string_view meldeart = wert("Korrektur") == "true" ? "11" : "10";

  XmlText xml(Zeilenende::CrLf);
  xml.Oeffnen("zm", {{"xmlns", "http://www.elster.de/elsterxml/schema/v11"}, {"version", "000005"}})
      .Oeffnen("unternehmer")
      .Element("knri", wert("UStIdentNr"))
      .Oeffnen("zulassNr")
      .Element("zulnr1", "N")
      .Element("zulnr2", "1111111")
      .Schliessen("zulassNr")
      .Oeffnen("anschrift")
      .Element("name", wert("Name1"))
      .Element("strasse", wert("Strasse"))
      .Element("plz", wert("PLZ"))
      .Element("ort", wert("Ort"))
      .Element("staat", "DE")
      .Schliessen("anschrift")
      .Oeffnen("zm-zeilen", {{"meldeart", meldeart}, {"waehrung", "1"}})
      .Element("anzeige", wert("FreiwilligMonatlich"))
      .Element("widerruf", wert("WiderrufMonatlich"))
      .Oeffnen("mzr")
      .Element("quart", QuartErmitteln(wert("Meldezeitraum")))
      .Element("jahr", wert("Meldejahr"))
      .Schliessen("mzr");
  // The unfinished XML is dropped here, along with the rows already written to it.
  if (!ZMZeilenErzeugen(daten, xml)) return {};
  xml.Schliessen("zm-zeilen").Schliessen("unternehmer").Schliessen("zm");

  return UmschlagErzeugen({.ticket = "1",
                           .empfaengerArt = "L",
                           .empfaenger = "BF",
                           .produktversion = wert("Produktversion"),
                           .datenlieferant = wert("Name1"),
                           .zeilenende = Zeilenende::CrLf},
                          xml.Text());
}

}  // namespace

int ZMErzeugenUndVersenden(Datentext daten, const Versandauftrag& auftrag,
                           Meldungspuffer& meldung) {
  // Declared first and so destroyed last: ERiC stays up during the send and is ended on the early
  // return as well.
  const ERiCAbschluss abschluss;
  const std::optional<string> latin1 = ZMErzeugen(daten);
  if (!latin1) return ELSTER_FEHLER_ZMZEILE;
  const string dokument = Latin1NachUtf8(*latin1);
  // Sendung holds bare pointers to zero-terminated text, so this copy and dokument must live until
  // the send returns.
  const string produktversion(WertAusDatenLesen("Produktversion", daten));
  const Sendung sendung{"ElsterExtern", "ZMDO", "ZMDO", produktversion.c_str(), dokument.c_str()};
  // Only the code is passed on; whether Daten.xml was written does not affect the result.
  const int code = ElsterXMLVersenden(sendung, auftrag, meldung).code;
  FehlendesZertifikatMelden(auftrag, meldung);
  return code;
}

}  // namespace korvex
