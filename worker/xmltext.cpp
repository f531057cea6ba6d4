/*
 * Builds XML by appending to a single string. Start tags, values and end tags each have one place
 * that writes them, and all values pass through WertSchreiben, while names are written as they
 * come. Nesting is not tracked: the caller must close what it opened, in reverse order.
 */
#include "xmltext.h"

#include <charconv>
#include <cstdint>

namespace korvex {
namespace {

// The characters XML 1.0 allows. Zero, surrogates, 0xFFFE and 0xFFFF are out, even as numeric
// references.
bool IstXmlZeichen(std::uint32_t z) {
  return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) ||
         (z >= 0xE000 && z <= 0xFFFD) || (z >= 0x10000 && z <= 0x10FFFF);
}

bool BeginntMitReferenz(std::string_view text) {
  for (const std::string_view name : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
    if (text.starts_with(name)) return true;
  }
  if (!text.starts_with("&#")) return false;
  const bool hex = text.starts_with("&#x");
  const char* ende = text.data() + text.size();
  std::uint32_t zeichen = 0;
  // Stops at the first character that is no digit, which must be the semicolon: "&#65;" counts as
  // a reference, "&#65" and "&#;" do not. A number too large for 32 bits sets ec.
  const auto zahl = std::from_chars(text.data() + (hex ? 3 : 2), ende, zeichen, hex ? 16 : 10);
  return zahl.ec == std::errc{} && zahl.ptr != ende && *zahl.ptr == ';' && IstXmlZeichen(zeichen);
}

// What stands for the text's first character, which is one of < > " &.
std::string_view ErsatzErmitteln(std::string_view text) {
  switch (text.front()) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      // A host may have escaped its values already.
      return BeginntMitReferenz(text) ? "&" : "&amp;";
  }
}

}  // namespace

XmlText& XmlText::Oeffnen(std::string_view name, Attribute attribute) {
  StartTagSchreiben(name, attribute);
  return ZeileBeenden();
}

XmlText& XmlText::Schliessen(std::string_view name) {
  text_.append("</").append(name).append(">");
  return ZeileBeenden();
}

XmlText& XmlText::Element(std::string_view name, std::string_view wert, Attribute attribute) {
  // Not Oeffnen, which could put a line end in front of the value and so change it.
  StartTagSchreiben(name, attribute);
  WertSchreiben(wert);
  return Schliessen(name);
}

XmlText& XmlText::Einfuegen(const XmlText& teil) {
  text_ += teil.text_;
  return *this;
}

void XmlText::StartTagSchreiben(std::string_view name, Attribute attribute) {
  text_.append("<").append(name);
  for (const Attribut& attribut : attribute) {
    text_.append(" ").append(attribut.name).append("=\"");
    WertSchreiben(attribut.wert);
    text_ += '"';
  }
  text_ += '>';
}

void XmlText::WertSchreiben(std::string_view wert) {
  while (true) {
    const auto pos = wert.find_first_of("<>\"&");
    text_ += wert.substr(0, pos);
    if (pos == std::string_view::npos) return;
    text_ += ErsatzErmitteln(wert.substr(pos));
    // Only the one character is consumed. For "&lt;" the "&" is kept and "lt;" follows unchanged
    // in the next pass; "a&b" becomes "a&amp;b".
    wert.remove_prefix(pos + 1);
  }
}

XmlText& XmlText::ZeileBeenden() {
  if (zeilenende_ == Zeilenende::CrLf) text_ += "\r\n";
  return *this;
}

}  // namespace korvex
