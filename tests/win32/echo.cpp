// Takes korvex.dll's place, and keeps what the front passed on.
#include "echo.h"

namespace {
Echo echo;
}

extern "C" Echo* EchoHolen() {
  return &echo;
}

#define EXPORT(n)                                         \
  extern "C" std::uint32_t Export##n(Woerter argumente) { \
    echo.ordinal = n;                                     \
    echo.argumente = argumente;                           \
    return echo.ergebnis;                                 \
  }

EXPORT(1)
EXPORT(2)
EXPORT(3)
EXPORT(4)
EXPORT(5)
EXPORT(6)
EXPORT(7)
EXPORT(8)
EXPORT(9)
