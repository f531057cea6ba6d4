// A value's way from the data text into a document: lookup, escaping, encoding.
#include "datentext.h"

#include "host.h"
#include "latin1.h"
#include "xmlleser.h"
#include "xmltext.h"

namespace {

// The value runs from the colon to the next CR, and without a CR there is none. Spaces around it
// are dropped, but tabs and \xA0 stay. The first matching line decides even if its value is empty.
// LF begins a line without ending a value: "Name1:a\nX:b\n\r" yields "a\nX:b\n".
TEST(Datentext, FindsAValueOnTheKeysFirstLine) {
  const std::pair<const char*, const char*> faelle[] = {
      {"Name1:a\r", "a"},
      {"X:1\r\nName1:  a: b  \r\n", "a: b"},
      {"Name1: \ta\xA0\t \r", "\ta\xA0\t"},
      {"Name1:   \rName1:b\r", ""},
      {"Name1:a", ""},
      {"Name1", ""},
      {"name1:a\r", ""},
      {"Name1 :a\rName10:b\rName1:c\r", "c"},
      {"Name1:a\nX:b\n\r", "a\nX:b\n"},
      // A key counts only where a line begins.
      {"BeraterName1:a\r", ""},
      {"BeraterName1:a\rName1:b\r", "b"},
      {"Grund:siehe Name1:a\r", ""},
      {"X:1\nName1:a\r", "a"},
      {" \t Name1:a\r", "a"},
      {"X:1\r\n\tName1:a\r", "a"},
  };
  for (const auto& [daten, wert] : faelle) {
    EXPECT_EQ(korvex::WertAusDatenLesen("Name1", daten), wert) << daten;
  }
}

TEST(XmlText, EscapesMarkupAndKeepsValidReferences) {
  // Puts the same text into an attribute and into the element's content, because both must be
  // escaped alike.
  const auto pruefen = [](const string& wert, const string& erwartet) {
    korvex::XmlText xml(korvex::Zeilenende::Keines);
    xml.Element("e", wert, {{"a", wert}});
    EXPECT_EQ(xml.Text(), "<e a=\"" + erwartet + "\">" + erwartet + "</e>");
    EXPECT_TRUE(XmlLesen(xml.Text())) << wert;
  };
  // In "e&&lt;" the first ampersand starts no reference and is escaped, while the second belongs
  // to &lt; and stays.
  pruefen("a<b>\"c\" 'd' & e&&lt;", "a&lt;b&gt;&quot;c&quot; 'd' &amp; e&amp;&lt;");
  for (const char* bleibt :
       {"&amp;&lt;&gt;&quot;&apos;", "&#228;&#xE4;&#xe4;&#000000000000065;", "&#9;&#10;&#13;&#32;",
        "&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;"}) {
    pruefen(bleibt, bleibt);
  }
  // None of these is a valid reference, be it for its case, a missing semicolon, a sign or a
  // character that XML excludes. The last number is 2^32 + 65, which would pass for an "A" if the
  // value wrapped at 32 bits.
  for (const string rest :
       {"",      "amp",     "AMP;",    "auml;",   "#",       "#;",        "#x;",         "#65",
        "#65 ;", "#XE4;",   "#E4;",    "#+65;",   "#-65;",   "#x0x41;",   "#0;",         "#11;",
        "#31;",  "#xD800;", "#xDFFF;", "#xFFFE;", "#xFFFF;", "#x110000;", "#4294967361;"}) {
    pruefen("&" + rest, "&amp;" + rest);
  }
}

// Bytes up to \x7F stay single. Input that is already UTF-8 is not recognised: the two bytes of an
// ä become four.
TEST(Latin1, EachHighByteBecomesTwo) {
  EXPECT_EQ(korvex::Latin1NachUtf8(""), "");
  EXPECT_EQ(korvex::Latin1NachUtf8("x\x7F\x80\xBF\xC0\xDF\xE4\xFFz"),
            "x\x7F\xC2\x80\xC2\xBF\xC3\x80\xC3\x9F\xC3\xA4\xC3\xBFz");
  EXPECT_EQ(korvex::Latin1NachUtf8("\xC3\xA4"), "\xC3\x83\xC2\xA4");
  // At every place in and behind a block.
  for (std::size_t n = 0; n < 300; ++n) {
    // The single high byte moves through positions 0 to 299 with 40 plain bytes behind it. The run
    // of n high bytes checks that the result has room for twice the input's length.
    const string davor(n, 'x');
    const string hoch(n, '\x80');
    EXPECT_EQ(korvex::Latin1NachUtf8(davor + "\x80" + string(40, 'z')),
              davor + "\xC2\x80" + string(40, 'z'));
    EXPECT_EQ(korvex::Latin1NachUtf8(hoch).size(), 2 * n);
  }
}

using DatenArt = Host;

// The value must match exactly: a trailing tab is part of it, a missing CR leaves it empty, and of
// two DatenArt lines the first decides. The result is -1, with the host's buffer unwritten and no
// call to ERiC.
TEST_F(DatenArt, AnUnknownOneTouchesNothing) {
  for (const char* daten : {"", "DatenArt:ustva\r", "DatenArt:UStVA\t\r", "DatenArt:ZMDO",
                            "DatenArt:ZM\rDatenArt:ZMDO\r"}) {
    EXPECT_EQ(XMLErzeugenUndVersenden(0, 1, meldung.Zeiger(), daten, nullptr, nullptr, nullptr), -1)
        << daten;
  }
  EXPECT_EQ(meldung.Geschrieben(), "");
  EXPECT_EQ(Aufrufe(), "");
}

}  // namespace
