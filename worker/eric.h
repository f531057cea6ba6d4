// ERiC's lifetime and settings, and owners for what ERiC hands out.
#pragma once

#include <array>
#include <cstddef>

#include "ericapi.h"

namespace korvex {

struct Proxy {
  const char* host;
  const char* port;
  const char* benutzer;
  const char* passwort;
  const char* authSchema;
};

// Starts ERiC unless it is running, then makes the settings up to the first that fails.
bool ERiCEinstellungenSetzen(const Proxy& proxy, const char* logVerzeichnis,
                             const char* pluginVerzeichnis);

// Ends ERiC if it is running.
void ERiCBeenden();

// The buffer's text; empty where there is no buffer or ERiC gives no text.
const char* PufferLesen(EricPuffer puffer);

class Unkopierbar {
 public:
  Unkopierbar() = default;
  Unkopierbar(const Unkopierbar&) = delete;
  Unkopierbar& operator=(const Unkopierbar&) = delete;
};

// Ends ERiC on every path. Declare it before the owners below, so that they release first.
struct ERiCAbschluss : Unkopierbar {
  ~ERiCAbschluss() { ERiCBeenden(); }
};

// Closes the handle even if it is still 0.
struct Zertifikat : Unkopierbar {
  EricZertifikat handle = 0;
  ~Zertifikat() { EricCloseHandleToCertificate(handle); }
};

// Owns up to N buffers and releases them in the order of their creation.
template <std::size_t N>
class Pufferbestand : Unkopierbar {
 public:
  ~Pufferbestand() {
    for (std::size_t i = 0; i < anzahl_; ++i) EricRueckgabepufferFreigeben(puffer_[i]);
  }

  EricPuffer Erzeugen() { return puffer_[anzahl_++] = EricRueckgabepufferErzeugen(); }

 private:
  std::array<EricPuffer, N> puffer_{};
  std::size_t anzahl_ = 0;
};

}  // namespace korvex
