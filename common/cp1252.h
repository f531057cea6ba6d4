// u8"Grüße"_cp1252 is that text in code page 1252, converted while compiling. Messages stay
// readable in the source, and their bytes depend on no compiler's execution character set.
#pragma once

#include <cstddef>
#include <string_view>

template <std::size_t N>
struct Cp1252Literal {
  char bytes[N] = {};
  std::size_t laenge = 0;

  constexpr Cp1252Literal(const char8_t (&utf8)[N]) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
      unsigned zeichen = utf8[i];
      if (zeichen >= 0x80) {
        zeichen = (zeichen & 0x3FU) << 6U | (utf8[++i] & 0x3FU);
        // Only here do Unicode and the code page agree. The throw stops the compiler.
        if (zeichen < 0xA0 || zeichen > 0xFF) throw "only ASCII and U+00A0 to U+00FF";
      }
      bytes[laenge++] = static_cast<char>(zeichen);
    }
  }
};

template <Cp1252Literal Text>
constexpr std::string_view operator""_cp1252() {
  return {Text.bytes, Text.laenge};
}
