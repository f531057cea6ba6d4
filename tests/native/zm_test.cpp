/*
 * Turns the host's text lines for a ZM into an XML document and checks it, together with the
 * messages and the ERiC calls recorded on the way. Erzeugen adds the DatenArt line, sends the data
 * through Melden and hands back the document, so the tables below need only give the lines that
 * matter to them. The last two tests call Melden themselves, because they look at the result code,
 * the message and the end of ERiC rather than at the document.
 */
#include "host.h"
#include "xmlleser.h"

namespace {

class ZM : public Host {
 protected:
  string Erzeugen(const string& zeilen) {
    // One test calls this for many inputs in a loop, so each declaration must begin from a fresh
    // start and not from what the one before left.
    NeuStarten();
    EXPECT_EQ(Melden("DatenArt:ZMDO\r\n" + zeilen), 0) << zeilen;
    return Dokument();
  }
};

TEST_F(ZM, WithRows) {
  // The input is Latin-1 and the document UTF-8: \xFC arrives as ü. The two ZMZeile lines stand
  // apart in the data, yet come out together and in their order.
  EXPECT_EQ(Erzeugen(MitCrLf("Meldejahr:2026\nMeldezeitraum:42\nProduktversion:26.2\n"
                             "Korrektur:true\nName1:M\xFCller & S\xF6hne GmbH & Co. KG\n"
                             "ZMZeile:ATU12345678:1500:L\nUStIdentNr:DE123456789\nStrasse:Weg 2\n"
                             "PLZ:50667\nOrt:K\xF6ln\nFreiwilligMonatlich:true\n"
                             "WiderrufMonatlich:false\nZMZeile:FR12345678901:-20:S\n")),
            MitCrLf(R"(<Elster xmlns="http://www.elster.de/2002/XMLSchema">
<DatenTeil>
<Nutzdatenblock>
<NutzdatenHeader version="11">
<NutzdatenTicket>1</NutzdatenTicket>
<Empfaenger id="L">BF</Empfaenger>
<Hersteller>
<ProduktName>Tessaro Kontavo</ProduktName>
<ProduktVersion>26.2</ProduktVersion>
</Hersteller>
<DatenLieferant>Müller &amp; Söhne GmbH &amp; Co. KG</DatenLieferant>
</NutzdatenHeader>
<Nutzdaten>
<zm xmlns="http://www.elster.de/elsterxml/schema/v11" version="000005">
<unternehmer>
<knri>DE123456789</knri>
<zulassNr>
<zulnr1>N</zulnr1>
<zulnr2>1111111</zulnr2>
</zulassNr>
<anschrift>
<name>Müller &amp; Söhne GmbH &amp; Co. KG</name>
<strasse>Weg 2</strasse>
<plz>50667</plz>
<ort>Köln</ort>
<staat>DE</staat>
</anschrift>
<zm-zeilen meldeart="11" waehrung="1">
<anzeige>true</anzeige>
<widerruf>false</widerruf>
<mzr>
<quart>2</quart>
<jahr>2026</jahr>
</mzr>
<zeile umsatzart="L">
<knre>ATU12345678</knre>
<betrag>1500</betrag>
</zeile>
<zeile umsatzart="S">
<knre>FR12345678901</knre>
<betrag>-20</betrag>
</zeile>
</zm-zeilen>
</unternehmer>
</zm>
</Nutzdaten>
</Nutzdatenblock>
</DatenTeil>
</Elster>)"));
  // Expat undoes the escaping, so the name must come back as entered. A malformed document yields
  // no value, and value() then throws.
  EXPECT_EQ(XmlLesen(Dokument()).value().text.at("name"), "Müller & Söhne GmbH & Co. KG");
  EXPECT_THAT(Kopfdaten(), ElementsAre("ElsterExtern", "ZMDO", "ZMDO", "26.2"));
  EXPECT_EQ(meldung.Geschrieben(), "");
  // The last buffer must be released before ERiC ends.
  EXPECT_THAT(Aufrufe(), EndsWith("Freigeben|P4\nBeende\n"));
}

TEST_F(ZM, PeriodsAreMappedAndOtherValuesPassUnchanged) {
  // These values lie just outside the mapped ranges 01 to 12 and 41 to 44, or lack the leading
  // zero.
  std::map<string, string> faelle = {
      {"00", "00"}, {"13", "13"}, {"1", "1"}, {"45", "45"}, {"", ""}};
  // Makes two-digit months: for n = 3, 103 loses its first digit and "03" maps to "23".
  for (int n = 1; n <= 12; ++n) faelle[std::to_string(100 + n).substr(1)] = std::to_string(20 + n);
  for (int n = 1; n <= 4; ++n) faelle[std::to_string(40 + n)] = std::to_string(n);
  for (const auto& [zeitraum, quart] : faelle) {
    // "True" with a capital letter is no correction, so meldeart is 10, not 11. Flags that are
    // missing stay empty elements.
    EXPECT_THAT(Erzeugen("Korrektur:True\rMeldejahr:x\rMeldezeitraum:" + zeitraum + "\r"),
                HasSubstr(MitCrLf("meldeart=\"10\" waehrung=\"1\">\n<anzeige></anzeige>\n"
                                  "<widerruf></widerruf>\n<mzr>\n<quart>" +
                                  quart + "</quart>\n<jahr>x</jahr>\n")));
  }
}

TEST_F(ZM, RowsAreSplitAtColons) {
  const auto zeile = [](const string& knre, const string& betrag, const string& art) {
    return "<zeile umsatzart=\"" + art + "\">\r\n<knre>" + knre + "</knre>\r\n<betrag>" + betrag +
           "</betrag>\r\n</zeile>\r\n";
  };
  // The kind of turnover is the single character behind the second colon: "Lang" gives L, and
  // "&amp;" gives a lone &, which is escaped again.
  const std::pair<string, string> faelle[] = {
      {"", ""},
      {"ZMZeile: a : 1 :Lang:x\r", zeile(" a ", " 1 ", "L")},
      {"ZMZeile:<:&:\"\r", zeile("&lt;", "&amp;", "&quot;")},
      {"ZMZeile:a:1:&amp;\r", zeile("a", "1", "&amp;")},
      {"ZMZeile:a:1::L\r", zeile("a", "1", ":")},
      {" \tZMZeile=a:1:L", zeile("a", "1", "L")},
      {"ZMZeile:a:1:L\nZMZeile:b:2:S\n", zeile("a", "1", "L") + zeile("b", "2", "S")},
      // A missing field is empty, and is not taken from the next line.
      {"ZMZeile:a:1:\rX:y\r", zeile("a", "1", "")},
      {"ZMZeile:a:1\rX:y\r", zeile("a", "1", "")},
      {"ZMZeile:a\rX:y\r", zeile("a", "", "")},
      {"ZMZeile\rX:y:z\rZMZeile:", zeile("", "", "") + zeile("", "", "")},
      // The key counts only where a line begins.
      {"Ort:ZMZeile:a:1:L\rKeineZMZeile:a:1:L\rX: ZMZeile", ""},
      {"ZMZeile:ZMZeile:1:L\r", zeile("ZMZeile", "1", "L")},
  };
  for (const auto& [daten, zeilen] : faelle) {
    // Anchored at both ends, so that a surplus row fails as well as a missing one.
    EXPECT_THAT(Erzeugen(daten), HasSubstr("</mzr>\r\n" + zeilen + "</zm-zeilen>")) << daten;
  }
}

TEST_F(ZM, ATextThatBreaksOffBehindARowsKeySendsNothing) {
  // "ZMZeile:" at the very end still made an empty row above; here the text ends without even the
  // colon.
  EXPECT_EQ(Melden(KleineZM + "ZMZeile"), ELSTER_FEHLER_ZMZEILE);
  EXPECT_EQ(meldung.Geschrieben(), "");
  EXPECT_EQ(Aufrufe(), "Beende\n");
}

TEST_F(ZM, WithoutACertificateTheHintReplacesEveryMessage) {
  zertifikat = "";
  EXPECT_EQ(Melden(KleineZM), 0);
  // The zero at the end is among the 210 bytes, so the hint itself has 209.
  EXPECT_EQ(meldung.Geschrieben(), ZertifikatHinweis + '\0');
  EXPECT_EQ(meldung.Geschrieben().size(), 210);

  NeuStarten();
  testfall = 0;
  EXPECT_EQ(Melden(KleineZM), standin::KeinTestfall);
  EXPECT_EQ(meldung.Text(), ZertifikatHinweis);
  EXPECT_FALSE(eric.initialisiert);
}

}  // namespace
