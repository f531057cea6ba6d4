/*
 * Keeps the host's message text within its limit. The writes share laenge_, which stays at most
 * limit_ - 1, so the terminator has room and Platz cannot wrap below zero; a limit of 0 would
 * break this.
 */
#include "meldungspuffer.h"

#include <algorithm>
#include <cstring>

namespace korvex {

void Meldungspuffer::Leeren() {
  std::memset(bytes_, 0, limit_);
  laenge_ = 0;
}

void Meldungspuffer::Setzen(std::string_view text) {
  laenge_ = 0;
  Anhaengen(text);
}

void Meldungspuffer::Anhaengen(std::string_view text) {
  // Copies no more than Platz allows and adds the number really copied, so text that is too long
  // is cut.
  laenge_ += text.copy(bytes_ + laenge_, Platz());
  bytes_[laenge_] = '\0';
}

void Meldungspuffer::Ersetzen(std::string_view gesucht, std::string_view ersatz) {
  // Stops at the limit if the host's text has no terminator.
  std::string_view rest(bytes_, std::find(bytes_, bytes_ + limit_, '\0'));
  // In place: the end of what is written never overtakes the start of the rest.
  char* ende = bytes_;
  while (!rest.empty()) {
    if (rest.starts_with(gesucht)) {
      ende += ersatz.copy(ende, ersatz.size());
      rest.remove_prefix(gesucht.size());
    } else {
      *ende++ = rest.front();
      rest.remove_prefix(1);
    }
  }
  // An unterminated text can fill the whole limit; its last character then gives way to the
  // terminator.
  laenge_ = std::min(static_cast<std::size_t>(ende - bytes_), limit_ - 1);
  bytes_[laenge_] = '\0';
}

}  // namespace korvex
