// Reads a document with Expat, a parser that shares nothing with Korvex's writer.
#pragma once

#include <expat.h>

#include <map>
#include <optional>
#include <string>

struct XmlBefund {
  std::map<std::string, int> anzahl;        // by element, and by "element@attribute"
  std::map<std::string, std::string> text;  // by element, in UTF-8
  std::string offen;
};

// Nothing unless the document is well-formed.
inline std::optional<XmlBefund> XmlLesen(const std::string& dokument) {
  XmlBefund befund;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &befund);
  XML_SetElementHandler(
      parser,
      [](void* daten, const char* name, const char** attribute) {
        auto& b = *static_cast<XmlBefund*>(daten);
        ++b.anzahl[b.offen = name];
        for (; *attribute; attribute += 2) ++b.anzahl[b.offen + "@" + *attribute];
      },
      [](void* daten, const char* /*name*/) { static_cast<XmlBefund*>(daten)->offen.clear(); });
  XML_SetCharacterDataHandler(parser, [](void* daten, const char* text, int laenge) {
    auto& b = *static_cast<XmlBefund*>(daten);
    b.text[b.offen].append(text, static_cast<std::size_t>(laenge));
  });
  const auto status = XML_Parse(parser, dokument.data(), static_cast<int>(dokument.size()), 1);
  XML_ParserFree(parser);
  if (status != XML_STATUS_OK) return {};
  return befund;
}
