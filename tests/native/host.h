// The fixture plays the host: it calls the exports, and after each case requires that nothing of
// ERiC's was misused or left open.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "elster.h"
#include "eric.h"
#include "hilfen.h"
#include "standin.h"

using std::string;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline string MitCrLf(const string& text) {
  string ergebnis;
  for (const char zeichen : text) ergebnis += zeichen == '\n' ? string("\r\n") : string{zeichen};
  return ergebnis;
}

class Host : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(mkdtemp(ordner.data()), nullptr);
    // A backslash is no separator here, so the files lie beside this name: "w\Daten.xml".
    verzeichnis = ordner + "/w";
    NeuStarten();
  }

  void TearDown() override {
    Zuruecksetzen();
    std::filesystem::remove_all(ordner);
  }

  void Zuruecksetzen() {
    EXPECT_THAT(eric.MaengelErmitteln(), IsEmpty());
    korvex::ERiCBeenden();
    eric = {};
    meldung = Hostpuffer(ELSTER_EBILANZ_MELDUNG_BYTES);
    datenXmlFlag = 0;
  }

  // A running ERiC with an empty record, and an untouched buffer.
  void NeuStarten() {
    Zuruecksetzen();
    ASSERT_EQ(ERiCEinstellungenSetzen("", "", "", "", "", "log", "plugins"), 1);
    eric.aufrufe.clear();
  }

  int Senden(const char* datenart = "Art", const string& dokument = "<Elster>\xE4</Elster>") {
    return ElsterXMLVersenden("Verfahren", datenart, "Art_1", "9.9", ohneAnzeige, testfall,
                              meldung.Zeiger(), dokument.c_str(), verzeichnis.c_str(),
                              zertifikat.c_str(), pin, &datenXmlFlag);
  }

  int Melden(const string& datentext) {
    return XMLErzeugenUndVersenden(ohneAnzeige, testfall, meldung.Zeiger(), datentext.c_str(),
                                   verzeichnis.c_str(), zertifikat.c_str(), pin);
  }

  int BilanzSenden(const string& xbrl, const char* empfaenger = "9198",
                   const char* lieferant = "Lieferant", const char* version = "9.9") {
    return EBilanzVersenden(empfaenger, lieferant, version, ohneAnzeige, testfall, meldung.Zeiger(),
                            xbrl.c_str(), verzeichnis.c_str(), zertifikat.c_str(), pin,
                            &datenXmlFlag);
  }

  // The document that reached ERiC.
  string Dokument() const { return eric.ArgumentLesen("EricCreateTH", 0); }

  // Procedure, data type, data type version and product version, as they reached ERiC.
  std::vector<string> Kopfdaten() const {
    return {eric.ArgumentLesen("EricCreateTH", 1), eric.ArgumentLesen("EricCreateTH", 2),
            eric.ArgumentLesen("EricBearbeiteVorgang", 1), eric.ArgumentLesen("EricCreateTH", 7)};
  }

  string DatenXml() const { return DateiLesen(verzeichnis + "\\Daten.xml"); }

  // A line for each call. ERiC's prefixes are left off, and so are reads of a buffer's content.
  string Aufrufe() const {
    string text;
    for (auto [name, argumente] : eric.aufrufe) {
      if (name == "EricRueckgabepufferInhalt") continue;
      for (const string praefix : {"Eric", "Rueckgabepuffer"}) {
        if (name.starts_with(praefix)) name.erase(0, praefix.size());
      }
      text += name;
      for (const string& argument : argumente) text.append("|").append(argument);
      text += '\n';
    }
    return text;
  }

  standin::Zustand& eric = *StandinZustandHolen();
  string ordner = testing::TempDir() + "korvex-XXXXXX";

  string verzeichnis;
  string zertifikat = "firma.pfx";
  const char* pin = "geheime PIN";
  ElsterFlag ohneAnzeige = 1;
  ElsterFlag testfall = 1;
  ElsterFlag datenXmlFlag = 0;
  Hostpuffer meldung{0};
};
