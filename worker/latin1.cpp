#include "latin1.h"

namespace korvex {
namespace {

// Counts in runs short enough for a one-byte sum, which compilers make several times faster.
std::size_t HoheBytesZaehlen(std::string_view text) {
  constexpr std::size_t lauf = 240;
  std::size_t anzahl = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += lauf) {
    unsigned char imLauf = 0;
    for (const char zeichen : text.substr(pos, lauf)) {
      imLauf += static_cast<unsigned char>(zeichen) >> 7;
    }
    anzahl += imLauf;
  }
  return anzahl;
}

bool IstAscii(std::string_view text) {
  unsigned char bits = 0;
  for (const char zeichen : text) bits |= static_cast<unsigned char>(zeichen);
  return bits < 0x80;
}

char* Umwandeln(std::string_view text, char* ziel) {
  for (const char zeichen : text) {
    const auto byte = static_cast<unsigned char>(zeichen);
    if (byte < 0x80) {
      *ziel++ = zeichen;
    } else {
      *ziel++ = static_cast<char>(0xC0 | byte >> 6);
      *ziel++ = static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return ziel;
}

}  // namespace

std::string Latin1NachUtf8(std::string_view text) {
  // Sized once: an E-Bilanz can be large, and the host's address space is small.
  std::string utf8(text.size() + HoheBytesZaehlen(text), '\0');
  char* ziel = utf8.data();

  // Most blocks of a document are plain ASCII, and are copied whole.
  constexpr std::size_t blocklaenge = 32;
  for (; text.size() >= blocklaenge; text.remove_prefix(blocklaenge)) {
    const std::string_view block(text.data(), blocklaenge);
    ziel = IstAscii(block) ? ziel + block.copy(ziel, blocklaenge) : Umwandeln(block, ziel);
  }
  Umwandeln(text, ziel);
  return utf8;
}

}  // namespace korvex
