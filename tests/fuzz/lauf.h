// What holds for every call, whatever the input.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "elster.h"
#include "eric.h"
#include "standin.h"

inline void Verlangen(bool bedingung, const char* was) {
  if (bedingung) return;
  std::fprintf(stderr, "Does not hold: %s\n", was);
  std::abort();
}

// The input's zero-separated texts; missing ones are empty.
inline std::vector<std::string> Zerlegen(const std::uint8_t* bytes, std::size_t laenge,
                                         std::size_t anzahl) {
  std::vector<std::string> texte(anzahl);
  for (std::size_t i = 0, text = 0; i < laenge && text < anzahl; ++i) {
    if (bytes[i] == 0) {
      ++text;
    } else {
      texte[text] += static_cast<char>(bytes[i]);
    }
  }
  return texte;
}

inline bool HatNurXmlZeichen(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char zeichen) {
    return zeichen >= 0x20 || zeichen == '\t' || zeichen == '\n' || zeichen == '\r';
  });
}

// No file can be made below this, so the disk stays out of the loop.
constexpr const char* Nirgends = "/dev/null/nirgends";

// One call of an export. The buffer has exactly its size, so the sanitizer sees any overrun.
struct Lauf {
  explicit Lauf(std::size_t groesse) : meldung(groesse, '#') {
    korvex::ERiCBeenden();
    eric = {};
    ERiCEinstellungenSetzen("", "", "", "", "", "", "");
  }

  void Pruefen(bool gesendet, bool beendet) const {
    const auto anzahl = [&](char byte) { return std::count(meldung.begin(), meldung.end(), byte); };
    Verlangen(anzahl('\0') > 0 || anzahl('#') == std::ssize(meldung), "terminated or untouched");
    Verlangen(eric.MaengelErmitteln().empty(), "nothing of ERiC's misused or left open");
    Verlangen(eric.angenommen == (gesendet ? 1 : 0), "success exactly when ERiC accepted");
    Verlangen(eric.initialisiert != beendet, "ERiC ended exactly where the export ends it");
  }

  standin::Zustand& eric = *StandinZustandHolen();
  std::vector<char> meldung;
};
