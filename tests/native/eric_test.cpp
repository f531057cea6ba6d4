#include "host.h"

namespace {

class Einstellungen : public Host {
 protected:
  // Leaves ERiC unstarted, so the first Setzen of a test records the start.
  void SetUp() override {
    Host::SetUp();
    Zuruecksetzen();
  }

  int Setzen(const char* schema = "Basic") {
    eric.aufrufe.clear();
    return ERiCEinstellungenSetzen("proxy", "", "anna", passwort, schema, "log", "plugins");
  }

  // The first so many settings, as the record shows them.
  string Gesetzt(int anzahl) const {
    // The order is the one in which the export must make the settings. The empty port is still
    // set, whereas an empty scheme is left out, hence Gesetzt(4) for Setzen(""). The password
    // shows as its address, so the same pointer has to be passed.
    const string alle[] = {"host|proxy", "port|", "username|anna",
                           "password|" + standin::GeheimnisBenennen(passwort), "auth|Basic"};
    string text;
    for (int i = 0; i < anzahl; ++i) text += "EinstellungSetzen|http.proxy_" + alle[i] + "\n";
    return text;
  }

  const char* passwort = "geheim";
  const string start = "Initialisiere|plugins|log\n";
};

// Code 610001082 from the start counts as success just like 0. The second call finds ERiC running
// and records settings only.
TEST_F(Einstellungen, StartsEricOnceAndSetsTheProxyEachTime) {
  for (const int code : {0, 610001082}) {
    Zuruecksetzen();
    eric.vorgaben["EricInitialisiere"] = {code};
    EXPECT_EQ(Setzen(), 1);
    EXPECT_EQ(Aufrufe(), start + Gesetzt(5));
    EXPECT_EQ(Setzen(""), 1);
    EXPECT_EQ(Aufrufe(), Gesetzt(4));
  }
}

TEST_F(Einstellungen, AFailedStartSetsNothingAndIsTriedAgain) {
  eric.vorgaben["EricInitialisiere"] = {610001081};
  EXPECT_EQ(Setzen(), 0);
  EXPECT_EQ(Aufrufe(), start);
  eric.vorgaben.clear();
  EXPECT_EQ(Setzen(), 1);
  EXPECT_EQ(Aufrufe(), start + Gesetzt(5));
}

// With gelungen = 2, host and port succeed, the user name fails and nothing follows, so three
// settings are recorded. Only the first round shows the start, because ERiC keeps running after a
// failure.
TEST_F(Einstellungen, AFailedSettingSkipsTheRestAndLeavesEricRunning) {
  for (int gelungen = 0; gelungen < 5; ++gelungen) {
    // This code counts as success for the start alone.
    eric.vorgaben["EricEinstellungSetzen"] = {.code = 610001082, .erstNach = gelungen};
    EXPECT_EQ(Setzen(), 0);
    EXPECT_EQ(Aufrufe(), (gelungen == 0 ? start : "") + Gesetzt(gelungen + 1));
  }
}

TEST_F(Einstellungen, ADeclarationEndsEricAndTheNextCallStartsItAgain) {
  Setzen();
  EXPECT_EQ(Melden(KleineZM), 0);
  EXPECT_THAT(Aufrufe(), EndsWith("\nBeende\n"));

  eric.aufrufe.clear();
  // The settings were not made again, so the declaration fails. ERiC has no text for the code,
  // which leaves the message with the line break and the number, and what was never started is not
  // ended either.
  EXPECT_EQ(Melden(KleineZM), standin::NichtInitialisiert);
  EXPECT_EQ(meldung.Text(), "\r\n [Fehlercode: 990001]");
  EXPECT_THAT(Aufrufe(), Not(HasSubstr("Beende")));

  Setzen();
  EXPECT_THAT(Aufrufe(), StartsWith(start));
}

using Altlasten = Host;

TEST_F(Altlasten, AnswerWithoutEric) {
  // Exactly the length of the hint with its terminator; a byte written beyond it would show in
  // Geschrieben.
  Hostpuffer zweite(249);
  EXPECT_EQ(UebermittlungPerElsterStarten(7, meldung.Zeiger(), 0), 1);
  EXPECT_EQ(UebermittlungPerElsterMitPfadangabe(0, zweite.Zeiger(), 1, 2, 3, 4), 1);
  EXPECT_EQ(meldung.Geschrieben().size(), 249);
  EXPECT_EQ(meldung.Geschrieben(), ProgrammstandHinweis + '\0');
  EXPECT_EQ(zweite.Geschrieben(), ProgrammstandHinweis + '\0');
  EXPECT_EQ(ProxyKonfigurieren(0, 0, 0, 0), 1);
  EXPECT_EQ(ProxyKonfigurierenMitAuthSchema(1, 2, 3, 4, 5), 1);
  EXPECT_EQ(Aufrufe(), "");
}

}  // namespace
