#include "steuernummer.h"

#include "host.h"

namespace {

TEST(BufaNummer, FollowsTheRuleOfEachLand) {
  // clang-format off
  const char* const jeLand[] = {"", "2876", "9765", "", "2476", "2276", "", "2376", "5765", "2776",
                                "1765", "2176", "", "3765", "4765", "3765", "3765", "4765", ""};
  // clang-format on
  int land = 0;
  for (const char* erwartet : jeLand) {
    EXPECT_EQ(korvex::BufaNummerErmitteln(std::to_string(land), "765/43/210"), erwartet) << land;
    ++land;
  }

  const std::array<const char*, 3> faelle[] = {
      {"2", "12", "912"},
      {"1", "", "28"},
      {"1", "1/2", "281/"},
      {"3", "27/123/4", "1127"},
      {"3", "5/123", "1105"},
      {"3", "12", "1112"},
      {"3", "/12", ""},
      {"6", "047 123 45678", "2647"},
      {"6", "47 123 45678", "2647"},
      {"6", "04712345678", ""},
      {"6", "047 123 456789", ""},
      {"01", "12/345", ""},
      {" 1", "12/345", ""},
      {"", "12/345", ""},
  };
  for (const auto& [nummer, gedruckt, erwartet] : faelle) {
    EXPECT_EQ(korvex::BufaNummerErmitteln(nummer, gedruckt), erwartet) << nummer << " " << gedruckt;
  }
}

class Steuernummer : public Host {
 protected:
  int Ermitteln(const char* land) {
    return ElsterSteuernummerErmitteln(land, "198/113/10010 ", nummer.Zeiger(), meldung.Zeiger());
  }

  Hostpuffer nummer{ELSTER_STEUERNUMMER_ZEICHEN};
};

TEST_F(Steuernummer, ASuccessWritesThirteenCharactersAndNothingElse) {
  EXPECT_EQ(Ermitteln("2"), 1);
  EXPECT_EQ(nummer.Geschrieben(), "9198011310010");
  EXPECT_EQ(meldung.Geschrieben(), "");
  EXPECT_EQ(Aufrufe(),
            "Erzeugen\nErzeugen\nMakeElsterStnr|198/113/10010 ||9198|P1\nLaenge|P1\n"
            "Freigeben|P1\nFreigeben|P2\n");
}

TEST_F(Steuernummer, APositiveCodeWritesTheMessageAlone) {
  eric.vorgaben["EricHoleFehlerText"] = {0, {"T"}};
  // This code asks for a server answer, and there is none.
  eric.vorgaben["EricMakeElsterStnr"] = {610101210, {"123"}};
  EXPECT_EQ(Ermitteln("12"), 0);
  EXPECT_EQ(eric.ArgumentLesen("EricMakeElsterStnr", 2), "");
  EXPECT_EQ(eric.ArgumentLesen("EricGetErrormessagesFromXMLAnswer", 0), "");
  EXPECT_EQ(nummer.Geschrieben(), "");
  EXPECT_EQ(meldung.Text(), "T\r\n\r\n [Fehlercode: 610101210]");
  EXPECT_EQ(meldung.Geschrieben().size(), 3000);
}

TEST_F(Steuernummer, ANegativeCodeFailsWithoutAMessage) {
  eric.vorgaben["EricMakeElsterStnr"] = {-3, {"12345"}};
  eric.vorgaben["EricRueckgabepufferLaenge"] = {3};
  EXPECT_EQ(Ermitteln("2"), 0);
  EXPECT_EQ(nummer.Geschrieben(), "123");
  EXPECT_EQ(meldung.Geschrieben(), "");
}

}  // namespace
