#include <sstream>

#include "host.h"
#include "kennzahlen.h"
#include "xmlleser.h"

namespace {

class UStVA : public Host {
 protected:
  string Erzeugen(const string& zeilen) {
    NeuStarten();
    EXPECT_EQ(Melden(MitCrLf(zeilen) + KleineUStVA), 0) << zeilen;
    return Dokument();
  }

  void DokumentPruefen(const string& zeilen, const string& erwartet) {
    EXPECT_EQ(Melden(MitCrLf(zeilen)), 0);
    EXPECT_EQ(Dokument(), MitCrLf(erwartet));
    EXPECT_TRUE(XmlLesen(Dokument()));
  }
};

TEST_F(UStVA, AMonthBefore2021) {
  DokumentPruefen(
      "DatenArt: UStVA \nSteuernummer:198/113/10010\nBundesland:2\nMeldejahr:2020\n"
      "Meldezeitraum:07\nProduktversion:20.3\nErstellungsdatum:20200810\nBeraterName1:Dr. Rat\n"
      "Name1:M\xFCller & S\xF6hne\nStrasse:Hauptstra\xDF"
      "e 1\nPLZ:80331\nOrt:M\xFCnchen\n"
      "TelAnsprechpartner:089/1234\nKennzeichen:83:190.00\nKennzeichen:81:1000\n",
      R"(<Elster xmlns="http://www.elster.de/2002/XMLSchema">
<DatenTeil>
<Nutzdatenblock>
<NutzdatenHeader version="11">
<NutzdatenTicket>1</NutzdatenTicket>
<Empfaenger id="F">9198</Empfaenger>
<Hersteller>
<ProduktName>Tessaro Kontavo</ProduktName>
<ProduktVersion>20.3</ProduktVersion>
</Hersteller>
<DatenLieferant>Müller &amp; Söhne</DatenLieferant>
</NutzdatenHeader>
<Nutzdaten>
<Anmeldungssteuern art="UStVA" version="202001">
<Erstellungsdatum>20200810</Erstellungsdatum>
<DatenLieferant>
<Name>Müller &amp; Söhne</Name>
<Strasse>Hauptstraße 1</Strasse>
<PLZ>80331</PLZ>
<Ort>München</Ort>
</DatenLieferant>
<Steuerfall>
<Umsatzsteuervoranmeldung>
<Jahr>2020</Jahr>
<Zeitraum>07</Zeitraum>
<Steuernummer>9198011310010</Steuernummer>
<Kz09>31417*Dr. Rat**089*1234*Müller &amp; Söhne</Kz09><Kz81>1000</Kz81><Kz83>190.00</Kz83></Umsatzsteuervoranmeldung>
</Steuerfall>
</Anmeldungssteuern>
</Nutzdaten>
</Nutzdatenblock>
</DatenTeil>
</Elster>)");
  EXPECT_THAT(Kopfdaten(), ElementsAre("ElsterAnmeldung", "UStVA", "UStVA_2020", "20.3"));
  EXPECT_EQ(meldung.Text(), "Platzhalter: kein Fehler.");
  EXPECT_THAT(Aufrufe(), StartsWith("Erzeugen\nErzeugen\nMakeElsterStnr|198/113/10010||9198|P1\n"
                                    "Erzeugen\nHoleFehlerText|0|P3\nFreigeben|P3\nGetHandle"));
  EXPECT_THAT(Aufrufe(), EndsWith("Freigeben|P7\nFreigeben|P1\nFreigeben|P2\nBeende\n"));
}

TEST_F(UStVA, AQuarterOf2026) {
  DokumentPruefen(
      "DatenArt:UStVA\nSteuernummer:27/815/08150\nBundesland:3\nMeldejahr:2026\nMeldezeitraum:41\n"
      "WirtschaftsIdNr:DE123456789-00001\nProduktversion:26 <beta>\nErstellungsdatum:20260410\n"
      "Name1:A &amp; B\nStrasse:Weg 2\nPLZ:10115\nOrt:Berlin\nKennzeichen:23:1\n"
      "Kennzeichen:23_Begruendung:[3] Kennzeichen:81:999 </Kz500><Kz66>1\nKennzeichen:86:50\n",
      R"(<Elster xmlns="http://www.elster.de/2002/XMLSchema">
<DatenTeil>
<Nutzdatenblock>
<NutzdatenHeader version="11">
<NutzdatenTicket>1</NutzdatenTicket>
<Empfaenger id="F">1127</Empfaenger>
<Hersteller>
<ProduktName>Tessaro Kontavo</ProduktName>
<ProduktVersion>26 &lt;beta&gt;</ProduktVersion>
</Hersteller>
<DatenLieferant>A &amp; B</DatenLieferant>
</NutzdatenHeader>
<Nutzdaten>
<Anmeldungssteuern xmlns="http://finkonsens.de/elster/elsteranmeldung/ustva/v2026" version="2026">
<Erstellungsdatum>20260410</Erstellungsdatum>
<DatenLieferant>
<Name>A &amp; B</Name>
<Strasse>Weg 2</Strasse>
<PLZ>10115</PLZ>
<Ort>Berlin</Ort>
</DatenLieferant>
<Steuerfall>
<Umsatzsteuervoranmeldung>
<Jahr>2026</Jahr>
<Zeitraum>41</Zeitraum>
<Steuernummer>1127081508150</Steuernummer>
<WIdNr>DE123456789</WIdNr>
<Kz09>31417*****A &amp; B</Kz09><Kz86>50</Kz86><Kz500>3</Kz500><Kz500_Begruendung>Kennzeichen:81:999 &lt;/Kz500&gt;&lt;Kz66&gt;1</Kz500_Begruendung></Umsatzsteuervoranmeldung>
</Steuerfall>
</Anmeldungssteuern>
</Nutzdaten>
</Nutzdatenblock>
</DatenTeil>
</Elster>)");
  EXPECT_THAT(Kopfdaten(), ElementsAre("ElsterAnmeldung", "UStVA", "UStVA_2026", "26 <beta>"));
}

TEST_F(UStVA, ASpecialAdvancePayment) {
  DokumentPruefen(
      "DatenArt:UStVA\nSteuernummer:198/113/10010\nBundesland:2\nMeldejahr:2021\nMeldezeitraum:00\n"
      "Kennzeichen:38:1200\n",
      R"(<Elster xmlns="http://www.elster.de/2002/XMLSchema">
<DatenTeil>
<Nutzdatenblock>
<NutzdatenHeader version="11">
<NutzdatenTicket>1</NutzdatenTicket>
<Empfaenger id="F">9198</Empfaenger>
<Hersteller>
<ProduktName>Tessaro Kontavo</ProduktName>
<ProduktVersion></ProduktVersion>
</Hersteller>
<DatenLieferant></DatenLieferant>
</NutzdatenHeader>
<Nutzdaten>
<Anmeldungssteuern xmlns="http://finkonsens.de/elster/elsteranmeldung/ustva/v2021" version="2021">
<Erstellungsdatum></Erstellungsdatum>
<DatenLieferant>
<Name></Name>
<Strasse></Strasse>
<PLZ></PLZ>
<Ort></Ort>
</DatenLieferant>
<Steuerfall>
<Umsatzsteuersondervorauszahlung><Jahr>2021</Jahr>
<Steuernummer>9198011310010</Steuernummer>
<Kz09>31417*****</Kz09><Kz38>1200</Kz38></Umsatzsteuersondervorauszahlung></Steuerfall>
</Anmeldungssteuern>
</Nutzdaten>
</Nutzdatenblock>
</DatenTeil>
</Elster>)");
}

TEST_F(UStVA, YearAndPeriodChooseTheVersion) {
  const std::array<string, 3> faelle[] = {
      {"2011", "07 08 09 10 11 12 43 44", R"(art="UStVA" version="201102">)"},
      {"2011", "00 01 06 41 42 7", R"(art="UStVA" version="201101">)"},
      {"2012", "07", R"(art="UStVA" version="201201">)"},
      {"999", "01", R"(/ustva/v999" version="999">)"},
      {"\t+2026", "01", "art=\"UStVA\" version=\"\t+202601\">"},
      {"2026\"x", "01", R"(/ustva/v2026&quot;x" version="2026&quot;x">)"},
  };
  for (const auto& [jahr, zeitraeume, kopf] : faelle) {
    std::istringstream liste(zeitraeume);
    const string davor = "Meldejahr:" + jahr + "\nMeldezeitraum:";
    for (string zeitraum; liste >> zeitraum;) {
      EXPECT_THAT(Erzeugen(davor + zeitraum + '\n'), HasSubstr(kopf));
      EXPECT_EQ(Kopfdaten()[2], "UStVA_" + jahr);
    }
  }
}

TEST_F(UStVA, CutsWorkOnTheValueAsRead) {
  EXPECT_THAT(Erzeugen("WirtschaftsIdNr:DE1234567&&&\nSteuernummer:198/113/10010999\n"),
              HasSubstr("<WIdNr>DE1234567&amp;&amp;</WIdNr>"));
  EXPECT_EQ(eric.ArgumentLesen("EricMakeElsterStnr", 0), "198/113/10010");

  // Cut to 13 characters, this number would fit its Land's rule.
  NeuStarten();
  Melden("Bundesland:6\rSteuernummer:047 123 456789\r" + KleineUStVA);
  EXPECT_EQ(eric.ArgumentLesen("EricMakeElsterStnr", 2), "");
}

TEST_F(UStVA, AFailedConversionSendsNothing) {
  for (const int code : {5, -5}) {
    NeuStarten();
    eric.vorgaben["EricMakeElsterStnr"] = {code, {"9198011310010"}};
    eric.vorgaben["EricHoleFehlerText"] = {0, {"T"}};
    EXPECT_EQ(Melden("Meldejahr:x\r" + KleineUStVA), code);
    EXPECT_EQ(meldung.Text(), code > 0 ? "T\r\n [Fehlercode: 5]" : "T");
    EXPECT_EQ(meldung.Geschrieben().size(), 3000);
    EXPECT_THAT(Aufrufe(), EndsWith("Freigeben|P3\nFreigeben|P1\nFreigeben|P2\nBeende\n"));
    EXPECT_EQ(DatenXml(), "(missing)");
  }
}

TEST_F(UStVA, AYearThatIsNoNumberSendsNothing) {
  for (const string jahr : {"", "x2026", "+", "+-1", "- 1", "2147483648", "-2147483649"}) {
    NeuStarten();
    EXPECT_EQ(Melden(("Meldejahr:" + jahr + "\r").append(KleineUStVA)), ELSTER_FEHLER_MELDEJAHR);
    EXPECT_THAT(meldung.Text(), StartsWith("Das Meldejahr"));
    EXPECT_THAT(Aufrufe(), EndsWith("Freigeben|P3\nFreigeben|P1\nFreigeben|P2\nBeende\n"));
  }
}

TEST_F(UStVA, WithoutACertificateTheHintReplacesEveryMessage) {
  zertifikat = "";
  const std::tuple<string, ElsterFlag, int> faelle[] = {
      {"", 1, 0},
      {"", 0, standin::KeinTestfall},
      {"Bundesland:12\r", 1, standin::SteuernummerUngueltig},
      {"Meldejahr:\r", 1, ELSTER_FEHLER_MELDEJAHR},
  };
  for (const auto& [zeile, alsTest, code] : faelle) {
    NeuStarten();
    testfall = alsTest;
    EXPECT_EQ(Melden(zeile + KleineUStVA), code);
    EXPECT_EQ(meldung.Text(), ZertifikatHinweis);
    EXPECT_FALSE(eric.initialisiert);
  }
}

string Kennzahlen(const string& zeilen, int jahr) {
  return korvex::KennzahlenErzeugen(MitCrLf(zeilen), jahr).Text();
}

string Element(const string& code, const string& wert) {
  return wert.empty() ? "" : "<Kz" + code + ">" + wert + "</Kz" + code + ">";
}

TEST(Kennzahlen, OnlyListedOnesAreWrittenInTheirOrder) {
  string zeilen = "Kennzeichen:09:x\nKennzeichen:23_Begruendung:v23_Begruendung\n";
  for (int code = 600; code > 0; --code) {
    zeilen += "Kennzeichen:" + std::to_string(code) + ":v" + std::to_string(code) + "\n";
  }
  zeilen += "Kennzeichen:500_Begruendung:v500_Begruendung\n";

  std::istringstream codes(
      "10 21 22 23 23_Begruendung 26 29 35 36 37 38 39 41 42 43 44 45 46 47 48 49 50 59 60 61 62 "
      "63 64 65 66 67 69 70 73 74 76 77 80 81 83 84 85 86 87 89 90 91 93 94 95 96 98 500 "
      "500_Begruendung");
  string erwartet = "<Kz09>31417*****</Kz09>";
  for (string code; codes >> code;) erwartet += Element(code, "v" + code);
  EXPECT_EQ(Kennzahlen(zeilen, 2026), erwartet);
}

TEST(Kennzahlen, Kz09SplitsTheTelephoneNumberAtItsFirstSlash) {
  const std::pair<string, string> faelle[] = {
      {"089 / 12/34", "089 * 12/34"}, {"0891234", "*0891234"}, {"/", "*"}};
  for (const auto& [telefon, felder] : faelle) {
    EXPECT_EQ(Kennzahlen("BeraterName1:B\nName1:N\nTelAnsprechpartner:" + telefon + "\n", 2026),
              "<Kz09>31417*B**" + felder + "*N</Kz09>");
  }
}

TEST(Kennzahlen, TheYearChoosesBetweenKz23AndKz500) {
  using Werte = std::array<string, 4>;
  const Werte codes = {"23", "23_Begruendung", "500", "500_Begruendung"};
  const std::tuple<int, Werte, Werte> faelle[] = {
      {2026, {" 1 ", "[3] a  b", "9", "alt"}, {"", "", "3", "a  b"}},
      {2026, {"1", "[4] a [3][2] b", "", ""}, {"", "", "2", "a  b"}},
      {2027, {"1", "[4][1]\t\v\f\xA0z\t", "", ""}, {"", "", "4", "\xA0z"}},
      {2026, {"1", "[5] [[2]1]", "", ""}, {"", "", "2", "[5] [1]"}},
      {2026, {"1", "[1]\t", "4", "alt"}, {"", "", "1", ""}},
      {2026, {"1", "", "", ""}, {"", "", "1", ""}},
      {2026, {"01", "[2] a", "3", "b"}, {"01", "[2] a", "3", "b"}},
      {2026, {"1\t", "a", "", ""}, {"1\t", "a", "", ""}},
      {2025, {"0", "a", "3", "[2] b"}, {"1", "[2] b", "", ""}},
      {2025, {"1", "[2] a", "3", " "}, {"1", "[2] a", "3", ""}},
  };
  for (const auto& [jahr, gegeben, geschrieben] : faelle) {
    string zeilen;
    string erwartet = "<Kz09>31417*****</Kz09>";
    for (std::size_t i = 0; i < codes.size(); ++i) {
      zeilen += "Kennzeichen:" + codes[i] + ":" + gegeben[i] + "\n";
      erwartet += Element(codes[i], geschrieben[i]);
    }
    EXPECT_EQ(Kennzahlen(zeilen, jahr), erwartet) << jahr << "\n" << zeilen;
  }
}

}  // namespace
