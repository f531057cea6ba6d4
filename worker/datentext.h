// The host's data for a UStVA or a ZM: lines of key, colon and value. See docs/datentext.md.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvex {

using Datentext = std::string_view;

// The first position from `ab` on where a line begins with `anfang`, or npos. A line begins at the
// start of the text or behind CR or LF; blanks and tabs may indent it.
std::size_t ZeileFinden(std::string_view anfang, Datentext daten, std::size_t ab = 0);

// The value on the key's first line, up to the next CR and without outer blanks. Empty if there is
// no such line or no CR. The result points into the data text.
std::string_view WertAusDatenLesen(std::string_view schluessel, Datentext daten);

constexpr std::string_view Leerraum = " \t\n\v\f\r";

// The text without any of these characters at its two ends.
std::string_view Trimmen(std::string_view text, std::string_view zeichen = Leerraum);

}  // namespace korvex
