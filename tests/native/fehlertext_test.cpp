#include "host.h"

namespace {

class Fehlertext : public Host {
 protected:
  // The message of a send that fails so. It must fill its 3000 bytes with zeros and stop there.
  string Scheitern(int code, const string& text, const string& ergebnis = "",
                   const string& headerText = "", const string& meldungen = "") {
    NeuStarten();
    eric.vorgaben["EricBearbeiteVorgang"] = {code, {ergebnis, "<Antwort/>"}};
    eric.vorgaben["EricHoleFehlerText"] = {5, {text}};
    eric.vorgaben["EricGetErrormessagesFromXMLAnswer"] = {5, {"1", "2", headerText, meldungen}};
    // The larger limit belongs to the E-Bilanz export, not to this data type.
    EXPECT_EQ(Senden("Bilanz"), code);
    string aufgefuellt = meldung.Text().substr(0, 2999);
    aufgefuellt.resize(3000);
    EXPECT_EQ(meldung.Geschrieben(), aufgefuellt);
    return meldung.Text();
  }
};

TEST_F(Fehlertext, OtherCodesGiveTheRawResultAndNegativeOnesTheTextAlone) {
  EXPECT_EQ(Scheitern(2147483647, " T\xC3\xA4 ", "<a>&lt;</a>"),
            " T\xC3\xA4 \r\n<a>&lt;</a> [Fehlercode: 2147483647]");
  EXPECT_EQ(Scheitern(1, ""), "\r\n [Fehlercode: 1]");
  EXPECT_EQ(Scheitern(-5, "Text", "<a/>"), "Text");
}

TEST_F(Fehlertext, RuleCheckErrorsBecomeEntriesOfNineFields) {
  const string ende = "</FehlerRegelpruefung>";
  const std::pair<string, string> faelle[] = {
      {"<Text>9</Text><FachlicheFehlerId>8</FachlicheFehlerId><RegelName>7</RegelName><>6</>"
       "<LfdNrVordruck>5</LfdNrVordruck><Mehrfachzeilenindex>4</Mehrfachzeilenindex>"
       "<Untersachbereich>3</Untersachbereich><Feldidentifikator>2</Feldidentifikator>"
       "<Nutzdatenticket>1</Nutzdatenticket>" +
           ende + "<Text>b</Text>" + ende + "<Text>behind the last block</Text>",
       "1|2|3|4|5||7|8|9|||||||||b|"},
      {"<Text>no block</Text>", ""},
      {ende, "|||||||||"},
      {"<Text id=\"1\">a</Text>" + ende, "|||||||||"},
      {"<Text>a" + ende + "</Text>", "|||||||||"},
      {"<Texte>x</Texte><Text> <b>&amp;</b></Text></Text>" + ende, "|||||||| <b>&amp;</b>|"},
      {"</Text><Text>a</Text>b" + ende, "||||||||a</Text>b|"},
  };
  for (const auto& [xml, eintraege] : faelle) {
    EXPECT_EQ(Scheitern(610001002, "T", xml), "T\r\n" + eintraege + " [Fehlercode: 610001002]");
  }
}

TEST_F(Fehlertext, ServerErrorsGiveTheHeadersTextAndEachMessage) {
  EXPECT_EQ(Scheitern(610101210, "T", "unread"), "T\r\n\r\n [Fehlercode: 610101210]");
  EXPECT_EQ(Scheitern(610101292, "T", "unread", "Kopf",
                      "<Fehler></FehlerRegelpruefung><Meldung>a</Meldung></Fehler>"
                      "<Fehler><Meldung>b</Meldung></Fehler><Meldung>c</Meldung>"),
            "T\r\nKopf\r\na\r\nb\r\n [Fehlercode: 610101292]");
  EXPECT_THAT(Aufrufe(), HasSubstr("Freigeben|P5\nErzeugen\nErzeugen\nErzeugen\nErzeugen\n"
                                   "GetErrormessagesFromXMLAnswer|<Antwort/>|P6|P7|P8|P9\n"
                                   "Freigeben|P6\nFreigeben|P7\nFreigeben|P8\nFreigeben|P9\n"));
}

TEST_F(Fehlertext, AtTheLimitDetailsAreCutAndTheCodeStandsWholeOrNotAtAll) {
  const std::pair<std::size_t, string> faelle[] = {
      {2969, "\r\nabcd [Fehlercode: 610001001]"},  // fills the buffer to its last byte
      {2970, "\r\nabcd"},
      {2995, "\r\nab"},
      {2997, "\r\n"},
      {2998, ""},
      {2999, ""},
  };
  for (const auto& [laenge, rest] : faelle) {
    const string text(laenge, 't');
    EXPECT_EQ(Scheitern(610001001, text, "abcd"), text + rest) << laenge;
  }
  EXPECT_EQ(Scheitern(1, string(5000, 't')), string(2999, 't'));

  const string lang(2990, 't');
  EXPECT_EQ(Scheitern(610001002, lang, "</FehlerRegelpruefung>"), lang + "\r\n|||||||");
  EXPECT_EQ(Scheitern(610101210, lang, "", "header", "</Fehler>"), lang + "\r\nheader");
}

}  // namespace
