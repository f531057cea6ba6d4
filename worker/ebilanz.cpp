#include "ebilanz.h"

#include <string>

#include "eric.h"
#include "latin1.h"
#include "umschlag.h"

namespace korvex {
namespace {

using std::string;
using std::string_view;
constexpr auto npos = string_view::npos;

constexpr string_view Ticket = "TsaEBilanzNutzdatenTicket";
constexpr string_view Namensraum2009 = "http://rzf.fin-nrw.de/RMS/EBilanz/2009/XMLSchema";
constexpr string_view Namensraum2016 = "http://rzf.fin-nrw.de/RMS/EBilanz/2016/XMLSchema";

struct Taxonomie {
  string_view datum;
  string_view version;
};

// The first row whose date stands in the schema reference counts.
constexpr Taxonomie Taxonomien[] = {
    {"2011-09-14", "5.0"}, {"2012-06-01", "5.1"}, {"2013-04-30", "5.2"}, {"2014-04-02", "5.3"},
    {"2015-04-03", "5.4"}, {"2016-04-01", "6.0"}, {"2017-04-01", "6.1"}, {"2018-04-01", "6.2"},
    {"2019-04-01", "6.3"}, {"2020-04-01", "6.4"}, {"2021-04-14", "6.5"}, {"2022-05-02", "6.6"},
    {"2023-04-01", "6.7"},
};

// Empty if the payload names no known taxonomy; ERiC then decides.
string_view TaxonomieVersionErmitteln(string_view xbrl) {
  constexpr string_view schemaRef = "<link:schemaRef";
  const auto start = xbrl.find(schemaRef);
  if (start == npos || xbrl.find("/>") == npos) return "";
  // A date further on, such as the start of the fiscal year, must not choose the taxonomy.
  const string_view rest = xbrl.substr(start + schemaRef.size());
  const string_view fenster = rest.substr(0, rest.find("/>"));
  for (const Taxonomie& taxonomie : Taxonomien) {
    if (fenster.find(taxonomie.datum) != npos) return taxonomie.version;
  }
  return "";
}

// In Latin-1.
string EBilanzErzeugen(const EBilanz& bilanz) {
  string dokument = UmschlagErzeugen({.ticket = Ticket,
                                      .empfaengerArt = "F",
                                      .empfaenger = bilanz.empfaenger,
                                      .produktversion = bilanz.produktversion,
                                      .datenlieferant = bilanz.datenlieferant,
                                      .zeilenende = Zeilenende::Keines},
                                     bilanz.xbrl);
  if (const auto pos = dokument.find(Namensraum2009); pos != npos) {
    dokument.replace(pos, Namensraum2009.size(), Namensraum2016);
  }
  return dokument;
}

}  // namespace

Versandergebnis EBilanzVersenden(const EBilanz& bilanz, const Versandauftrag& auftrag,
                                 Meldungspuffer& meldung) {
  const ERiCAbschluss abschluss;
  // The Latin-1 copy is gone before ERiC needs memory for its own copies.
  const string dokument = Latin1NachUtf8(EBilanzErzeugen(bilanz));
  const auto version = string("Bilanz_").append(TaxonomieVersionErmitteln(bilanz.xbrl));
  const Sendung sendung{"ElsterBilanz", "Bilanz", version.c_str(), bilanz.produktversion,
                        dokument.c_str()};
  const Versandergebnis ergebnis = ElsterXMLVersenden(sendung, auftrag, meldung);
  // Each rule-check error begins with the ticket, which means nothing to the user.
  meldung.Ersetzen(Ticket, "\n\n");
  return ergebnis;
}

}  // namespace korvex
