#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvex {

enum class Zeilenende { Keines, CrLf };

// A piece of XML being written. A value can enter it only as an element's text or an attribute,
// and is escaped on the way. The line end follows each start tag, end tag and whole element.
class XmlText {
 public:
  struct Attribut {
    std::string_view name;
    std::string_view wert;
  };
  using Attribute = std::initializer_list<Attribut>;

  explicit XmlText(Zeilenende zeilenende) : zeilenende_(zeilenende) {}

  XmlText& Oeffnen(std::string_view name, Attribute attribute = {});
  XmlText& Schliessen(std::string_view name);
  XmlText& Element(std::string_view name, std::string_view wert, Attribute attribute = {});

  // Adds another piece with the line ends that it has.
  XmlText& Einfuegen(const XmlText& teil);

  const std::string& Text() const { return text_; }

 private:
  void StartTagSchreiben(std::string_view name, Attribute attribute);
  void WertSchreiben(std::string_view wert);
  XmlText& ZeileBeenden();

  std::string text_;
  Zeilenende zeilenende_;
};

}  // namespace korvex
