#pragma once

#include <array>
#include <cstdint>

// Twelve stack words, the most that an export takes. The caller cleans the stack, so any export
// can be called, and written, as a function of them all.
using Woerter = std::array<std::uint32_t, 12>;

struct Echo {
  int ordinal;
  Woerter argumente;
  std::uint32_t ergebnis;
};
