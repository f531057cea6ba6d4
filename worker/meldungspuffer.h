#pragma once

#include <cstddef>
#include <string_view>

namespace korvex {

// The host's message buffer. Every write is cut to the limit, is terminated and allocates nothing.
// The buffer is not touched before the first write.
class Meldungspuffer {
 public:
  // The limit includes the terminator.
  Meldungspuffer(char* bytes, std::size_t limit) : bytes_(bytes), limit_(limit) {}

  // Zeroes the buffer up to its limit.
  void Leeren();

  // Writes the text and its terminator, and nothing behind them.
  void Setzen(std::string_view text);

  // Continues what Leeren or Setzen began.
  void Anhaengen(std::string_view text);

  // How many more characters fit.
  std::size_t Platz() const { return limit_ - 1 - laenge_; }

  // Replaces every occurrence in the buffer's text, even if the host wrote that text. The
  // replacement must be the shorter of the two.
  void Ersetzen(std::string_view gesucht, std::string_view ersatz);

 private:
  char* bytes_;
  std::size_t limit_;
  std::size_t laenge_ = 0;
};

}  // namespace korvex
