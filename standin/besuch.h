#pragma once

#include "standin.h"

namespace standin {

// Spans one call into the stand-in.
struct Besuch {
  Besuch() { Melden(true); }
  ~Besuch() { Melden(false); }

  static void Melden(bool drinnen) {
    if (const auto beobachter = StandinZustandHolen()->beobachter) beobachter(drinnen);
  }
};

}  // namespace standin
