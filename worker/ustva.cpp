/*
 * Builds a UStVA from the host's data text and sends it. ERiC first makes the ELSTER tax number,
 * which the XML needs both as the tax number and for the recipient. The declaration and its
 * envelope are then put together in Latin-1, converted to UTF-8 as a whole and passed to
 * ElsterXMLVersenden. Each step writes its outcome to the same message buffer, so their order
 * decides what the host reads.
 */
#include "ustva.h"

#include <charconv>
#include <optional>
#include <string>

#include "elster.h"
#include "eric.h"
#include "fehlertext.h"
#include "kennzahlen.h"
#include "latin1.h"
#include "steuernummer.h"
#include "umschlag.h"

namespace korvex {
namespace {

using std::string;
using std::string_view;

// Reads like std::stoi, but neither throws nor depends on the host's locale.
std::optional<int> JahrLesen(string_view text) {
  text = Trimmen(text);
  // from_chars accepts no plus sign, so "+2025" loses it here. "+-5" keeps it and therefore fails.
  // Characters behind the number are ignored: "2025a" gives 2025.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int jahr = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), jahr).ec != std::errc{}) return {};
  return jahr;
}

// The second half of 2011 has a schema version of its own.
string_view VersionszusatzErmitteln(string_view jahr, string_view zeitraum) {
  // "2011" with "07" gives "02", which makes the version "201102"; "2011" with "06" gives "01".
  for (const string_view spaet : {"07", "08", "09", "10", "11", "12", "43", "44"}) {
    if (jahr == "2011" && zeitraum == spaet) return "02";
  }
  return "01";
}

XmlText AnmeldungssteuernKopfErzeugen(string_view datenart, string_view versionszusatz,
                                      string_view jahr) {
  XmlText xml(Zeilenende::CrLf);
  // Compares text, which matches the order of the numbers as long as the year has four digits.
  // "2020" gets the version "202001" and no namespace; "2021" gets the namespace ending in "v2021"
  // and the plain version "2021".
  if (jahr < "2021") {
    const string version = string(jahr).append(versionszusatz);
    xml.Oeffnen("Anmeldungssteuern", {{"art", datenart}, {"version", version}});
  } else {
    const auto uri = string("http://finkonsens.de/elster/elsteranmeldung/ustva/v").append(jahr);
    xml.Oeffnen("Anmeldungssteuern", {{"xmlns", uri}, {"version", jahr}});
  }
  return xml;
}

// In Latin-1; nothing if the year is no number.
std::optional<string> UStVAErzeugen(Datentext daten, string_view elsterSteuernummer) {
  const auto wert = [&](string_view schluessel) { return WertAusDatenLesen(schluessel, daten); };
  const string_view jahr = wert("Meldejahr");
  const std::optional<int> jahreszahl = JahrLesen(jahr);
  // Ends before any XML is built; the caller turns the empty result into ELSTER_FEHLER_MELDEJAHR.
  if (!jahreszahl) return {};

  const string_view zeitraum = wert("Meldezeitraum");
  const string_view wIdNr = wert("WirtschaftsIdNr").substr(0, 11);
  // "00" stands for the special prepayment. It has its own element name, no line end behind that
  // element's tags, and no Zeitraum.
  const bool sonder = zeitraum == "00";
  const string_view art = sonder ? "Umsatzsteuersondervorauszahlung" : "Umsatzsteuervoranmeldung";
  const Zeilenende hinterArt = sonder ? Zeilenende::Keines : Zeilenende::CrLf;

  XmlText xml = AnmeldungssteuernKopfErzeugen(wert("DatenArt"),
                                              VersionszusatzErmitteln(jahr, zeitraum), jahr);
  xml.Element("Erstellungsdatum", wert("Erstellungsdatum"))
      .Oeffnen("DatenLieferant")
      .Element("Name", wert("Name1"))
      .Element("Strasse", wert("Strasse"))
      .Element("PLZ", wert("PLZ"))
      .Element("Ort", wert("Ort"))
      .Schliessen("DatenLieferant")
      .Oeffnen("Steuerfall")
      .Einfuegen(XmlText(hinterArt).Oeffnen(art))
      .Element("Jahr", jahr);
  if (!sonder) xml.Element("Zeitraum", zeitraum);
  xml.Element("Steuernummer", elsterSteuernummer);
  if (!wIdNr.empty()) xml.Element("WIdNr", wIdNr);
  // Only the year rule for 23 and 500 uses the parsed number; the XML itself carries the year as
  // the host wrote it.
  xml.Einfuegen(KennzahlenErzeugen(daten, *jahreszahl))
      .Einfuegen(XmlText(hinterArt).Schliessen(art))
      .Schliessen("Steuerfall")
      .Schliessen("Anmeldungssteuern");

  // The recipient is the first four digits of the ELSTER tax number.
  return UmschlagErzeugen({.ticket = "1",
                           .empfaengerArt = "F",
                           .empfaenger = elsterSteuernummer.substr(0, 4),
                           .produktversion = wert("Produktversion"),
                           .datenlieferant = wert("Name1"),
                           .zeilenende = Zeilenende::CrLf},
                          xml.Text());
}

int UStVAVersenden(Datentext daten, string_view elsterSteuernummer, const Versandauftrag& auftrag,
                   Meldungspuffer& meldung) {
  const std::optional<string> latin1 = UStVAErzeugen(daten, elsterSteuernummer);
  if (!latin1) return EigenenFehlerMelden(ELSTER_FEHLER_MELDEJAHR, meldung);
  const string dokument = Latin1NachUtf8(*latin1);
  const auto version = string("UStVA_").append(WertAusDatenLesen("Meldejahr", daten));
  const string produktversion(WertAusDatenLesen("Produktversion", daten));
  // version, produktversion and dokument are named locals so that the c_str() pointers stay valid
  // until the send returns.
  const Sendung sendung{"ElsterAnmeldung", "UStVA", version.c_str(), produktversion.c_str(),
                        dokument.c_str()};
  return ElsterXMLVersenden(sendung, auftrag, meldung).code;
}

}  // namespace

int UStVAErzeugenUndVersenden(Datentext daten, const Versandauftrag& auftrag,
                              Meldungspuffer& meldung) {
  // Declared first and so destroyed last, after the ERiC buffers below, also when an exception
  // passes through.
  const ERiCAbschluss abschluss;
  const string_view steuernummer = WertAusDatenLesen("Steuernummer", daten);
  // Only ERiC gets the shortened number. BufaNummerErmitteln needs the full one, because for state
  // 6 it goes by the exact length: 14 characters cut to 13 would wrongly match a rule.
  const string gekuerzt(steuernummer.substr(0, 13));
  const string bufaNummer =
      BufaNummerErmitteln(WertAusDatenLesen("Bundesland", daten), steuernummer);

  Pufferbestand<2> puffer;
  const EricPuffer nummer = puffer.Erzeugen();
  const EricPuffer leer = puffer.Erzeugen();
  int code = EricMakeElsterStnr(gekuerzt.c_str(), "", bufaNummer.c_str(), nummer);
  // For code 0 as well: its text is the message that a successful send leaves behind.
  FehlertextAufbereiten(code, leer, nullptr, meldung);

  // If ERiC rejects the tax number, nothing is built or sent, and its error text stays in the
  // buffer.
  if (code == EricOk) code = UStVAVersenden(daten, PufferLesen(nummer), auftrag, meldung);
  // Runs after success and failure alike, and last, so that it works on the final message; the
  // code is returned unchanged.
  FehlendesZertifikatMelden(auftrag, meldung);
  return code;
}

}  // namespace korvex
