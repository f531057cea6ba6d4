/*
 * Turns the host's data text into the Kennzahl elements of a UStVA. The values of 23 and 500 with
 * their reasons are settled first, because the year can move them from one pair to the other. Then
 * the fixed list is walked in order, each code's value is fetched, and codes with an empty value
 * are skipped.
 */
#include "kennzahlen.h"

#include <regex>
#include <string>

#include "versand.h"

namespace korvex {
namespace {

using std::string;
using std::string_view;

// In the order in which they are written. No other code is read.
constexpr string_view Kennzahlenliste[] = {
    // clang-format off
    "09", "10", "21", "22", "23", "23_Begruendung", "26", "29", "35", "36", "37", "38", "39",
    "41", "42", "43", "44", "45", "46", "47", "48", "49", "50", "59",
    "60", "61", "62", "63", "64", "65", "66", "67", "69", "70", "73", "74", "76", "77",
    "80", "81", "83", "84", "85", "86", "87", "89", "90", "91", "93", "94", "95", "96", "98",
    "500", "500_Begruendung",
    // clang-format on
};

// From this year on, Kennzahl 500 takes the place of Kennzahl 23.
constexpr int ErstesJahrMitKz500 = 2026;

// The outcome of the year rule. WertErmitteln takes these four codes from here and not from the
// data text, which may hold the other pair.
struct Zusatzangaben {
  string kz23;
  string kz23Begruendung;
  string kz500;
  string kz500Begruendung;
};

// For code "81" the key is "Kennzeichen:81".
string KennzahlLesen(string_view code, Datentext daten) {
  return string(WertAusDatenLesen(string("Kennzeichen:").append(code), daten));
}

// Joins the parts with "*"; the empty part keeps its place. With the phone number "0123/4567" the
// value is the HerstellerID followed by "*Berater**0123*4567*Name". Without a slash the area code
// stays empty and the whole number goes into the next place. Only the first slash splits.
string Kz09Erzeugen(Datentext daten) {
  const string_view telefon = WertAusDatenLesen("TelAnsprechpartner", daten);
  const auto strich = telefon.find('/');
  const bool mitVorwahl = strich != string_view::npos;
  const string_view vorwahl = mitVorwahl ? telefon.substr(0, strich) : "";
  const string_view nummer = mitVorwahl ? telefon.substr(strich + 1) : telefon;

  string wert = HerstellerID;
  for (const string_view feld : {WertAusDatenLesen("BeraterName1", daten), string_view(""), vorwahl,
                                 nummer, WertAusDatenLesen("Name1", daten)}) {
    wert.append("*").append(feld);
  }
  return wert;
}

// The lowest marker wins, wherever it stands; "[1]" is the same as none.
string Kz500Waehlen(string_view begruendung) {
  // "[3] Text [2]" gives "2", as the markers are tried in ascending order.
  for (const string_view marker : {"[2]", "[3]", "[4]"}) {
    if (begruendung.find(marker) != string_view::npos) return {marker[1]};
  }
  return "1";
}

// Removes every marker, not just the one that was chosen: "[2] Grund [3]" becomes "Grund". The
// pattern is compiled once, at the first call.
string MarkerEntfernen(const string& begruendung) {
  static const std::regex BegruendungsMarkerMuster(R"(\[[1-4]\])");
  return string(Trimmen(std::regex_replace(begruendung, BegruendungsMarkerMuster, "")));
}

// The host may give either pair of Kennzahlen; the year decides which one is declared.
Zusatzangaben ZusatzangabenErmitteln(Datentext daten, int jahr) {
  Zusatzangaben gelesen{KennzahlLesen("23", daten), KennzahlLesen("23_Begruendung", daten),
                        KennzahlLesen("500", daten), KennzahlLesen("500_Begruendung", daten)};
  // In 2026, 23 = "1" with the reason "[3] Text" becomes 500 = "3" with the reason "Text". Values
  // the host gave for 500 are then dropped.
  if (jahr >= ErstesJahrMitKz500 && gelesen.kz23 == "1") {
    const string& begruendung = gelesen.kz23Begruendung;
    return {"", "", Kz500Waehlen(begruendung), MarkerEntfernen(begruendung)};
  }
  // The way back hangs on the reason, not on the value of 500: in 2025 a reason "Text" gives 23 =
  // "1" with that text unchanged.
  if (jahr < ErstesJahrMitKz500 && !gelesen.kz500Begruendung.empty()) {
    return {"1", gelesen.kz500Begruendung, "", ""};
  }
  return gelesen;
}

string WertErmitteln(string_view code, Datentext daten, const Zusatzangaben& zusatz) {
  if (code == "09") return Kz09Erzeugen(daten);
  if (code == "23") return zusatz.kz23;
  if (code == "23_Begruendung") return zusatz.kz23Begruendung;
  if (code == "500") return zusatz.kz500;
  if (code == "500_Begruendung") return zusatz.kz500Begruendung;
  return KennzahlLesen(code, daten);
}

}  // namespace

XmlText KennzahlenErzeugen(Datentext daten, int jahr) {
  const Zusatzangaben zusatz = ZusatzangabenErmitteln(daten, jahr);
  XmlText xml(Zeilenende::Keines);
  for (const string_view code : Kennzahlenliste) {
    const string wert = WertErmitteln(code, daten, zusatz);
    // Only an empty value is left out; a "0" is written.
    if (!wert.empty()) xml.Element(string("Kz").append(code), wert);
  }
  return xml;
}

}  // namespace korvex
