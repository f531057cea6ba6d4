/*
 * Sends balance sheets through the export and checks the document that reaches ERiC, the taxonomy
 * version chosen for it and the text left in the host's buffer. Answers are placed in
 * eric.vorgaben before a send. A send ends ERiC, so a test that sends again calls NeuStarten
 * first.
 */
#include "host.h"
#include "xmlleser.h"

namespace {

using EBilanz = Host;

// Stands in the envelope of the document and must not show in a message, where two line feeds take
// its place.
const string Ticket = "TsaEBilanzNutzdatenTicket";

// The payload goes in as markup, converted to UTF-8 but not escaped, whereas the other three
// values are escaped and keep their outer spaces. The 2009 namespace becomes 2016 in the xmlns
// attribute only; the same address in the payload's text stays.
TEST_F(EBilanz, WrapsThePayloadOnOneLine) {
  *meldung.Zeiger() = '\0';
  EXPECT_EQ(BilanzSenden("<x xmlns=\"http://rzf.fin-nrw.de/RMS/EBilanz/2009/XMLSchema\">\n"
                         "<link:schemaRef href=\"de-gaap-ci-2020-04-01.xsd\"/>\xE4 &amp; "
                         "http://rzf.fin-nrw.de/RMS/EBilanz/2009/XMLSchema</x>",
                         "91<98", " M\xFCller & Co ", "26 \"\xDF\""),
            0);
  EXPECT_EQ(Dokument(),
            "<Elster xmlns=\"http://www.elster.de/2002/XMLSchema\"><DatenTeil><Nutzdatenblock>"
            "<NutzdatenHeader version=\"11\">"
            "<NutzdatenTicket>TsaEBilanzNutzdatenTicket</NutzdatenTicket>"
            "<Empfaenger id=\"F\">91&lt;98</Empfaenger>"
            "<Hersteller><ProduktName>Tessaro Kontavo</ProduktName>"
            "<ProduktVersion>26 &quot;ß&quot;</ProduktVersion></Hersteller>"
            "<DatenLieferant> Müller &amp; Co </DatenLieferant></NutzdatenHeader><Nutzdaten>"
            "<x xmlns=\"http://rzf.fin-nrw.de/RMS/EBilanz/2016/XMLSchema\">\n"
            "<link:schemaRef href=\"de-gaap-ci-2020-04-01.xsd\"/>ä &amp; "
            "http://rzf.fin-nrw.de/RMS/EBilanz/2009/XMLSchema</x>"
            "</Nutzdaten></Nutzdatenblock></DatenTeil></Elster>");
  EXPECT_TRUE(XmlLesen(Dokument()));
  EXPECT_THAT(Kopfdaten(), ElementsAre("ElsterBilanz", "Bilanz", "Bilanz_6.4", "26 \"\xDF\""));
  EXPECT_EQ(meldung.Geschrieben(), string(1, '\0'));
  EXPECT_EQ(datenXmlFlag, 1);
  // The fourth buffer is released before ERiC is ended.
  EXPECT_THAT(Aufrufe(), EndsWith("Freigeben|P4\nBeende\n"));
}

// The date is looked for between "<link:schemaRef" and the next "/>", so one before or behind that
// stretch does not count. With two dates in it, 2023-04-01 and then 2011-09-14, the result is 5.0.
// If no "/>" follows, the version stays empty, except in the last case, where a "/>" stands ahead
// of the reference and the date behind it gives 6.3.
TEST_F(EBilanz, TheSchemaReferenceAloneChoosesTheTaxonomy) {
  const string ref = "<link:schemaRef";
  const std::pair<string, string> faelle[] = {
      {ref + "2011-09-14/>", "5.0"},
      {ref + "2012-06-01/>", "5.1"},
      {ref + "2013-04-30/>", "5.2"},
      {ref + "2014-04-02/>", "5.3"},
      {ref + "2015-04-03/>", "5.4"},
      {ref + "2016-04-01/>", "6.0"},
      {ref + "2017-04-01/>", "6.1"},
      {ref + "2018-04-01/>", "6.2"},
      {ref + "2019-04-01/>", "6.3"},
      {ref + "2020-04-01/>", "6.4"},
      {ref + "2021-04-14/>", "6.5"},
      {ref + "2022-05-02/>", "6.6"},
      {ref + "2023-04-01/>", "6.7"},
      {ref + " 2024-04-01/>", ""},
      {ref + " 2023-04-01 2011-09-14/>", "5.0"},
      {ref + " 2023-04-01>", ""},
      {"<a 2023-04-01/>", ""},
      {"2019-04-01" + ref + "/>2019-04-01/>", ""},
      {"<a/>" + ref + " 2023-04-01/><von>2019-04-01</von>", "6.7"},
      {"<a/>" + ref + "><von>2019-04-01</von>", "6.3"},
  };
  for (const auto& [xbrl, version] : faelle) {
    NeuStarten();
    EXPECT_EQ(BilanzSenden(xbrl), 0);
    // An unknown date does not stop the send: the version is then just "Bilanz_".
    EXPECT_EQ(Kopfdaten()[2], "Bilanz_" + version) << xbrl;
  }
}

// The certificate is left empty on purpose, as that must not add the hint here.
TEST_F(EBilanz, AFailureHidesTheTicketAndGivesNoCertificateHint) {
  zertifikat = "";
  const string fehler =
      "<Nutzdatenticket>" + Ticket + "</Nutzdatenticket><Text>x</Text></FehlerRegelpruefung>";
  eric.vorgaben["EricBearbeiteVorgang"] = {610001002, {fehler + fehler}};
  eric.vorgaben["EricHoleFehlerText"] = {0, {"T"}};
  EXPECT_EQ(BilanzSenden(KleineBilanz), 610001002);
  // Behind "T" and its CRLF, each of the two error blocks leaves two line feeds for the ticket,
  // then bars for its tags around the x. The code comes last.
  EXPECT_EQ(meldung.Text(), "T\r\n\n\n||||||||x|\n\n||||||||x| [Fehlercode: 610001002]");
  EXPECT_FALSE(eric.initialisiert);
}

// The 30000 characters are cut to 19999 so that the terminator fits as byte 20000. The suffix with
// the error code is lost with the rest.
TEST_F(EBilanz, TheMessageMayFill20000Bytes) {
  eric.vorgaben["EricBearbeiteVorgang"] = {5};
  eric.vorgaben["EricHoleFehlerText"] = {0, {string(30000, 't')}};
  EXPECT_EQ(BilanzSenden(KleineBilanz), 5);
  EXPECT_EQ(meldung.Geschrieben(), string(19999, 't') + '\0');
}

// The leading "Tsa" is a false start of the ticket and must survive, while both tickets behind it
// become two line feeds each.
TEST_F(EBilanz, ASuccessRewritesTheHostsOwnTextEvenIfItIsUnterminated) {
  const string text = "Tsa" + Ticket + Ticket + "!" + '\0';
  text.copy(meldung.Zeiger(), text.size());
  EXPECT_EQ(BilanzSenden(KleineBilanz), 0);
  EXPECT_EQ(meldung.Text(), "Tsa\n\n\n\n!");

  NeuStarten();
  // Without a terminator the text ends with the buffer: the last x gives way to the terminator and
  // 19999 remain.
  std::vector<char> voll(20000, 'x');
  EXPECT_EQ(
      EBilanzVersenden("", "", "", 1, 1, voll.data(), "", verzeichnis.c_str(), "", pin, nullptr),
      0);
  EXPECT_EQ(voll.data(), string(19999, 'x'));
}

}  // namespace
