#include "host.h"

namespace {

class Versand : public Host {
 protected:
  // The record of a send that makes the first so many of the four steps.
  string Ablauf(int schritte, const string& bericht) const {
    const string krypto = "3 41 " + standin::GeheimnisBenennen(pin);
    string text = "GetHandleToCertificate|0|0|firma.pfx\nErzeugen\n";
    if (schritte > 1) text += "GetPublicKey|" + krypto + "|P1\n";
    text += "Erzeugen\nErzeugen\n";
    if (schritte > 2) {
      text +=
          "CreateTH|<Elster>\xE4</Elster>|Verfahren|Art|send-Auth|700000004|31417|"
          "Tessaro Software|9.9|PLATZHALTER-KEY|P3\n";
    }
    text += "Erzeugen\n";
    if (schritte > 3) {
      text += "BearbeiteVorgang|" + mitHeader + "|Art_1|38|4 0 0 " + verzeichnis +
              "\\ElsterPrint_1.pdf 0 0 0|" + krypto + "|(null)|P2|P4\n";
    }
    return text + bericht;
  }

  static string Abschluss(const string& handle) {
    return "CloseHandleToCertificate|" + handle +
           "\nFreigeben|P1\nFreigeben|P2\nFreigeben|P3\nFreigeben|P4\n";
  }

  const string mitHeader =
      "<Elster><TransferHeader><Testmerker>700000004</Testmerker></TransferHeader>\xE4</Elster>";
};

TEST_F(Versand, ASuccessShowsThePdfKeepsACopyAndWritesNoMessage) {
  ohneAnzeige = 0;
  EXPECT_EQ(Senden(), 0);
  EXPECT_EQ(Aufrufe(),
            Ablauf(4, "DateiAnzeigen|ElsterPrint_1.pdf|" + verzeichnis + "\n") + Abschluss("41"));
  EXPECT_EQ(meldung.Geschrieben(), "");
  EXPECT_EQ(DatenXml(), mitHeader);
  EXPECT_EQ(datenXmlFlag, 1);
}

TEST_F(Versand, AFailedStepSkipsTheLaterOnesAndStillCleansUp) {
  ohneAnzeige = 0;
  int schritt = 0;
  for (const char* name :
       {"EricGetHandleToCertificate", "EricGetPublicKey", "EricCreateTH", "EricBearbeiteVorgang"}) {
    SCOPED_TRACE(name);
    ++schritt;
    NeuStarten();
    std::ofstream(verzeichnis + "\\Daten.xml") << "an earlier send";
    eric.vorgaben[name] = {77};
    eric.vorgaben["EricHoleFehlerText"] = {0, {"Text"}};
    EXPECT_EQ(Senden(), 77);
    EXPECT_EQ(Aufrufe(), Ablauf(schritt, "Erzeugen\nHoleFehlerText|77|P5\nFreigeben|P5\n") +
                             Abschluss(schritt == 1 ? "0" : "41"));
    EXPECT_EQ(meldung.Text(), "Text\r\n [Fehlercode: 77]");
    EXPECT_EQ(DatenXml(), schritt == 4 ? mitHeader : "");
    EXPECT_EQ(datenXmlFlag, 1);
  }
}

TEST_F(Versand, EveryNonZeroFlagIsSet) {
  ohneAnzeige = 0x80;
  testfall = 2;
  EXPECT_EQ(Senden(), 0);
  EXPECT_EQ(Aufrufe(), Ablauf(4, "") + Abschluss("41"));
  testfall = 0;
  Senden();
  EXPECT_EQ(eric.ArgumentLesen("EricCreateTH", 4), "");
}

TEST_F(Versand, TheKeystorePathIsUsedWholeOrNotAtAll) {
  for (const string& pfad : {string(), string(999, 'z')}) {
    zertifikat = pfad;
    EXPECT_EQ(Senden(), 0);
    EXPECT_EQ(eric.ArgumentLesen("EricGetHandleToCertificate", 2),
              pfad.empty() ? verzeichnis : pfad);
    EXPECT_EQ(meldung.Geschrieben(), "");
  }

  NeuStarten();
  zertifikat = string(1000, 'z');
  EXPECT_EQ(Senden(), ELSTER_FEHLER_ZERTIFIKATSPFAD);
  EXPECT_THAT(meldung.Text(), HasSubstr("Pfad zum Zertifikat ist zu lang"));
  EXPECT_EQ(Aufrufe(), "Erzeugen\nErzeugen\nErzeugen\nErzeugen\n" + Abschluss("0"));
  EXPECT_EQ(DatenXml(), "");
}

TEST_F(Versand, TheCopysPathIsUsedWholeOrNotAtAll) {
  for (const std::size_t laenge : {1990U, 1989U}) {
    verzeichnis = ordner + string(laenge - ordner.size() - 1, '/') + "w";
    EXPECT_EQ(Senden(), 0);
    EXPECT_EQ(datenXmlFlag, laenge == 1989 ? 1 : 0);
    EXPECT_EQ(DatenXml(), laenge == 1989 ? mitHeader : "(missing)");
    EXPECT_FALSE(std::filesystem::exists(ordner + "/w\\Daten.xm"));
  }
}

TEST_F(Versand, AFailedCopyLeavesFlagCodeAndMessageAlone) {
  std::filesystem::create_symlink("/dev/full", ordner + "/voll\\Daten.xml");
  // On a full disk a short text fails only when the file is closed, a long one in writing.
  const std::pair<const char*, std::size_t> faelle[] = {
      {"/voll", 10}, {"/voll", 100000}, {"/fehlt/w", 10}};
  for (const auto& [pfad, laenge] : faelle) {
    for (const ElsterFlag vorher : {ElsterFlag{0}, ElsterFlag{1}}) {
      verzeichnis = ordner + pfad;
      datenXmlFlag = vorher;
      EXPECT_EQ(Senden("Art", string(laenge, 'x')), 0);
      EXPECT_EQ(datenXmlFlag, vorher) << pfad << laenge;
      EXPECT_EQ(meldung.Geschrieben(), "");
    }
  }
}

TEST_F(Versand, NoCopyIsWrittenWhenEricGivesNoText) {
  eric.vorgaben["EricRueckgabepufferInhalt"] = {.code = 1, .erstNach = 2};
  EXPECT_EQ(Senden(), 0);
  EXPECT_EQ(DatenXml(), "(missing)");
  EXPECT_EQ(datenXmlFlag, 0);
}

}  // namespace
