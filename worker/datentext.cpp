/*
 * Finds keys at line beginnings in the host's text and cuts out their values as views, without
 * copying.
 */
#include "datentext.h"

namespace korvex {

constexpr auto npos = std::string_view::npos;

std::size_t ZeileFinden(std::string_view anfang, Datentext daten, std::size_t ab) {
  for (auto pos = daten.find(anfang, ab); pos != npos; pos = daten.find(anfang, pos + 1)) {
    // Looks back over the indentation: in "Ort: PLZ" the colon stands before PLZ, so this is no
    // line beginning.
    const auto davor = daten.substr(0, pos).find_last_not_of(" \t");
    if (davor == npos || daten[davor] == '\r' || daten[davor] == '\n') return pos;
  }
  return npos;
}

std::string_view WertAusDatenLesen(std::string_view schluessel, Datentext daten) {
  for (auto pos = ZeileFinden(schluessel, daten); pos != npos;
       pos = ZeileFinden(schluessel, daten, pos + 1)) {
    const std::string_view rest = daten.substr(pos + schluessel.size());
    // The key was only the start of a longer one, as Ort is in Ortsteil, so the search goes on.
    if (!rest.starts_with(':')) continue;
    const auto ende = rest.find('\r');
    return ende == npos ? "" : Trimmen(rest.substr(1, ende - 1), " ");
  }
  return "";
}

std::string_view Trimmen(std::string_view text, std::string_view zeichen) {
  const auto erstes = text.find_first_not_of(zeichen);
  if (erstes == npos) return "";
  return text.substr(erstes, text.find_last_not_of(zeichen) - erstes + 1);
}

}  // namespace korvex
