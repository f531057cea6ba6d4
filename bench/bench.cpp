// Korvex's own cost. Clock and heap counter stand still while a call is inside the stand-in.
// A comparison is measured in alternation within one benchmark, and printed as a counter.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "elster.h"
#include "latin1.h"
#include "standin.h"

namespace {

using std::string;
using Uhr = std::chrono::steady_clock;

// The state of one measured run. The operators new and delete below count heap bytes in belegt and
// spitze while laeuft is set. sekunden is complete only after the closing Anhalten(true).
struct Messung {
  bool laeuft = false;
  Uhr::time_point seit;
  double sekunden = 0;
  std::size_t belegt = 0;
  std::size_t spitze = 0;
} messung;

void Anhalten(bool anhalten) {
  const auto jetzt = Uhr::now();
  if (anhalten) messung.sekunden += std::chrono::duration<double>(jetzt - messung.seit).count();
  messung.seit = jetzt;
  messung.laeuft = !anhalten;
}

template <typename Arbeit>
double Messen(Arbeit arbeit) {
  // Clears the peak as well, so a caller that wants messung.spitze has to read it before the next
  // Messen.
  messung = {};
  Anhalten(false);
  arbeit();
  Anhalten(true);
  return messung.sekunden;
}

struct Arbeitsordner {
  string pfad = std::filesystem::temp_directory_path() / "korvex-bench-XXXXXX";
  Arbeitsordner() {
    if (!mkdtemp(pfad.data())) std::abort();
  }
  ~Arbeitsordner() { std::filesystem::remove_all(pfad); }
};

// One call of an export, "Daten.xml" included. ERiC accepts, or else answers as given.
template <typename Aufruf>
double VersandMessen(Aufruf aufruf, const standin::Antwort& antwort = {}) {
  const Arbeitsordner ordner;
  const string verzeichnis = ordner.pfad + "/w";
  standin::Zustand& eric = *StandinZustandHolen();
  // Drops the calls, handles and observer of the previous run. The chosen answer and the observer
  // must therefore be set after it.
  eric = {};
  eric.vorgaben["EricBearbeiteVorgang"] = antwort;
  ERiCEinstellungenSetzen("", "", "", "", "", "", "");
  char meldung[ELSTER_EBILANZ_MELDUNG_BYTES] = {};
  eric.beobachter = Anhalten;
  return Messen([&] {
    if (aufruf(meldung, verzeichnis.c_str()) != antwort.code) std::abort();
  });
}

double MeldungMessen(const string& daten) {
  return VersandMessen([&](char* meldung, const char* verzeichnis) {
    // The keystore path must not be empty, or the message would ask for a certificate whatever the
    // answer.
    return XMLErzeugenUndVersenden(1, 1, meldung, daten.c_str(), verzeichnis, "z", "");
  });
}

double BilanzMessen(const string& xbrl, const standin::Antwort& antwort = {}) {
  return VersandMessen(
      [&](char* meldung, const char* verzeichnis) {
        return EBilanzVersenden("9198", "Firma", "1", 1, 1, meldung, xbrl.c_str(), verzeichnis, "z",
                                "", nullptr);
      },
      antwort);
}

string Wiederholen(const string& stueck, std::size_t anzahl) {
  string text;
  while (anzahl-- > 0) text += stueck;
  return text;
}

string XbrlErzeugen(std::size_t megabytes) {
  // The literal breaks off after \xFC because a hex escape takes every hex digit that follows, and
  // the c of the next piece is one. The umlauts are Latin-1 bytes, each of which becomes two bytes
  // in UTF-8.
  const string posten =
      "<gaap:bs.ass.currAss.receiv contextRef=\"I-2025\" unitRef=\"EUR\" decimals=\"2\">12345.67"
      "</gaap:bs.ass.currAss.receiv>\n<gaap:note contextRef=\"D-2025\">R\xFC"
      "ckstellung f\xFCr Gew\xE4hrleistung</gaap:note>\n";
  // A megabyte is 1,000,000 bytes here, and only whole entries are written. An entry has 188
  // bytes, so one megabyte gives 5319 of them, or 999,972 bytes, plus the schemaRef.
  return "<link:schemaRef href=\"gaap-2023-04-01.xsd\"/>" +
         Wiederholen(posten, megabytes * 1'000'000 / posten.size());
}

// Reports the first one's time, and under `name` the quotient of the two. An unmeasured round
// warms the heap.
template <typename Erste, typename Zweite>
void Vergleichen(benchmark::State& state, const char* name, Erste erste, Zweite zweite,
                 bool kehrwert = false) {
  erste();
  zweite();
  double summeErste = 0;
  double summeZweite = 0;
  // Taking turns lets a drift in machine speed hit both sums alike. Only the first time goes to
  // the library.
  while (state.KeepRunning()) {
    const double sekunden = erste();
    state.SetIterationTime(sekunden);
    summeErste += sekunden;
    summeZweite += zweite();
  }
  // With ten times the input in the first, a linear cost gives about 10 and a quadratic one about
  // 100. With kehrwert, 30 ms for the second against 10 ms for the first reads as 3.
  state.counters[name] = kehrwert ? summeZweite / summeErste : summeErste / summeZweite;
}

void Latin1Mit16MB(benchmark::State& state) {
  string text = XbrlErzeugen(16);
  const string erwartet = korvex::Latin1NachUtf8(text);
  iconv_t wandler = iconv_open("UTF-8", "ISO-8859-1");
  // iconv gets its memory for free; Latin1NachUtf8 pays for its own.
  string utf8(erwartet.size(), '\0');
  const auto mitIconv = [&] {
    // iconv moves the pointers and counts down the sizes that it is given, so each run needs fresh
    // ones.
    char* quelle = text.data();
    char* ziel = utf8.data();
    std::size_t rest = text.size();
    std::size_t platz = utf8.size();
    iconv(wandler, &quelle, &rest, &ziel, &platz);
  };
  Vergleichen(
      state, "times_as_fast_as_iconv",
      [&] { return Messen([&] { benchmark::DoNotOptimize(korvex::Latin1NachUtf8(text)); }); },
      [&] { return Messen(mitIconv); }, true);
  iconv_close(wandler);
  if (utf8 != erwartet) state.SkipWithError("iconv gives another text");
}

void ZMMit100000Zeilen(benchmark::State& state, const char* zeilenende) {
  const string zeile = string("ZMZeile:ATU12345678:12500:L") + zeilenende;
  const string gross = "DatenArt:ZMDO\r\n" + Wiederholen(zeile, 100'000);
  const string klein = "DatenArt:ZMDO\r\n" + Wiederholen(zeile, 10'000);
  Vergleichen(
      state, "times_10000_rows", [&] { return MeldungMessen(gross); },
      [&] { return MeldungMessen(klein); });
}

void EBilanzMit50MB(benchmark::State& state) {
  const string gross = XbrlErzeugen(50);
  const string klein = XbrlErzeugen(5);
  BilanzMessen(gross);
  // Read before Vergleichen, whose runs reset the peak. gross was built outside the measurement
  // and is not counted, so 2.0 would mean 100 MB of heap for a 50 MB payload.
  state.counters["peak_heap_per_payload"] =
      static_cast<double>(messung.spitze) / static_cast<double>(gross.size());
  Vergleichen(
      state, "times_5_MB", [&] { return BilanzMessen(gross); },
      [&] { return BilanzMessen(klein); });
}

void MeldungMit100000Regelfehlern(benchmark::State& state) {
  const string fehler =
      "<FehlerRegelpruefung><Nutzdatenticket>TsaEBilanzNutzdatenTicket</Nutzdatenticket>"
      "<Text>Der Wert fehlt.</Text></FehlerRegelpruefung>";
  const standin::Antwort gross{610001002, {Wiederholen(fehler, 100'000)}};
  const standin::Antwort klein{610001002, {Wiederholen(fehler, 10'000)}};
  Vergleichen(
      state, "times_10000_errors", [&] { return BilanzMessen("", gross); },
      [&] { return BilanzMessen("", klein); });
}

void UStVAMitJederKennzahl(benchmark::State& state) {
  string daten =
      "DatenArt:UStVA\r\nBundesland:2\r\nSteuernummer:198/113/10010\r\nMeldejahr:2026\r\n"
      "Meldezeitraum:01\r\nName1:M\xFCller & Co\r\nKennzeichen:23:1\r\n"
      "Kennzeichen:23_Begruendung:[2] Grund\r\n";
  for (int code = 10; code < 100; ++code) {
    daten += "Kennzeichen:" + std::to_string(code) + ":1234.56\r\n";
  }
  while (state.KeepRunning()) state.SetIterationTime(MeldungMessen(daten));
}

void Einrichten(benchmark::internal::Benchmark* messreihe) {
  messreihe->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Latin1Mit16MB)->Apply(Einrichten);
BENCHMARK_CAPTURE(ZMMit100000Zeilen, CRLF, "\r\n")->Apply(Einrichten);
BENCHMARK_CAPTURE(ZMMit100000Zeilen, LF, "\n")->Apply(Einrichten);
BENCHMARK(EBilanzMit50MB)->Apply(Einrichten);
BENCHMARK(MeldungMit100000Regelfehlern)->Apply(Einrichten);
BENCHMARK(UStVAMitJederKennzahl)->Apply(Einrichten);

}  // namespace

int main(int argc, char** argv) {
  // Left to itself, glibc reuses the memory of a small run and fetches fresh pages for each large
  // one, and a quotient would mostly show the kernel's page faults. Here every run reuses memory.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}

// Not inlined: GCC would take the malloc and free in here for mismatches with new and delete.
[[gnu::noinline]] void* operator new(std::size_t groesse) {
  void* block = std::malloc(groesse);
  if (!block) throw std::bad_alloc();
  // The usable size can exceed the requested one. Adding what operator delete will subtract keeps
  // the two in step.
  if (messung.laeuft) messung.belegt += malloc_usable_size(block);
  messung.spitze = std::max(messung.spitze, messung.belegt);
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  // Must come before the free, while the block is still valid. For a null pointer the size is 0.
  if (messung.laeuft) messung.belegt -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* block, std::size_t /*groesse*/) noexcept {
  operator delete(block);
}
