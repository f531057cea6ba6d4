// What takes ERiC's place in tests and in the example. It validates nothing, transmits nothing and
// is never shipped. This header is how a test steers it and reads what it saw.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

// The stand-in's own codes; they are not ERiC's.
constexpr int NichtInitialisiert = 990001;
constexpr int KeinTestfall = 990002;
constexpr int SteuernummerUngueltig = 990003;

// Buffers are recorded as "P1", "P2" and so on, in the order of their creation.
struct Aufruf {
  std::string name;
  std::vector<std::string> argumente;
};

// A PIN or password is recorded by its address alone.
inline std::string GeheimnisBenennen(const char* geheimnis) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(geheimnis));
}

// What a function answers. One that returns a pointer returns null for a code other than 0, and
// EricRueckgabepufferLaenge returns the code as the length.
struct Antwort {
  int code = 0;
  std::vector<std::string> texte = {};  // for the function's output buffers, in order
  int erstNach = 0;                     // this many calls are answered as usual first
};

struct Zustand {
  // Set by the test.
  std::map<std::string, Antwort> vorgaben;  // by function name

  // Kept by the stand-in.
  bool initialisiert = false;
  int angenommen = 0;  // sends that were accepted
  std::vector<Aufruf> aufrufe;
  std::deque<std::optional<std::string>> puffer;  // nothing once released
  std::set<std::uint32_t> zertifikate;            // the open ones
  std::uint32_t letztesZertifikat = 40;
  std::vector<std::string> verstoesse;

  // Told when a call enters and leaves the stand-in, so that a measurement can leave it out.
  void (*beobachter)(bool drinnen) = nullptr;

  // Every misuse so far, and all that is still open.
  std::vector<std::string> MaengelErmitteln() const {
    std::vector<std::string> maengel = verstoesse;
    for (std::size_t i = 0; i < puffer.size(); ++i) {
      if (puffer[i]) maengel.push_back("buffer not released: " + std::to_string(i + 1));
    }
    if (!zertifikate.empty()) maengel.emplace_back("certificate not closed");
    return maengel;
  }

  // An argument of the last call of that function; throws if there is none.
  const std::string& ArgumentLesen(const std::string& name, std::size_t index) const {
    auto aufruf = aufrufe.rbegin();
    while (aufruf != aufrufe.rend() && aufruf->name != name) ++aufruf;
    if (aufruf == aufrufe.rend()) throw std::out_of_range(name + " was not called");
    return aufruf->argumente.at(index);
  }
};

}  // namespace standin

#ifdef _WIN32
#define STANDIN_EXPORT __declspec(dllexport)
#else
#define STANDIN_EXPORT
#endif

extern "C" STANDIN_EXPORT standin::Zustand* StandinZustandHolen();
