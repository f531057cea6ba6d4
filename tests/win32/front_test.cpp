// ELSTER.dll by itself: what it passes on, and what it does without Korvex.
#include "echo.h"
#include "installation.h"

namespace {

// A letter for each parameter: f is a flag, m the message buffer, w any other word.
struct Signatur {
  WORD ordinal;
  string parameter;
  // True where the export returns a truth value, of which only the low byte counts.
  bool wahrheit;
  // What the export returns when the call cannot be passed on.
  std::uint32_t ersatzErgebnis;
};

// Ordered by ordinal, so index 4 is ordinal 5. Its "ffmwwww" means two flags, the message buffer
// and four more words.
const Signatur Signaturen[] = {
    {1, "fmw", false, 1},    {2, "wwww", true, 1},     {3, "fmwwww", false, 1},
    {4, "wwwww", true, 1},   {5, "ffmwwww", false, 1}, {6, "wwwwffmwwwww", false, 1},
    {7, "wwwwwww", true, 1}, {8, "wwwm", true, 0},     {9, "wwwffmwwwww", false, 1},
};

string gemeldeterName;
std::vector<string> ladeversuche;

DWORD WINAPI NamenMelden(HMODULE /*modul*/, char* puffer, DWORD groesse) {
  std::strncpy(puffer, gemeldeterName.c_str(), groesse);  // unterminated if it is cut
  // A result equal to groesse tells the caller that the name was cut, as Windows does.
  return std::min<DWORD>(gemeldeterName.size(), groesse);
}

HMODULE WINAPI LadenMerken(const char* pfad, HANDLE datei, DWORD flags) {
  EXPECT_EQ(datei, nullptr);
  EXPECT_EQ(flags, 8U);
  ladeversuche.emplace_back(pfad);
  // Failing every load keeps the front on its fallback, while the path it tried is on record.
  return nullptr;
}

class Front : public Installation {
 protected:
  std::uint32_t Rufen(const Signatur& signatur, const Woerter& argumente) const {
    const std::uint32_t ergebnis = Export<std::uint32_t(Woerter)>(signatur.ordinal)(argumente);
    // A one-byte result leaves the upper bits of the register undefined.
    return signatur.wahrheit ? ergebnis & 0xFFU : ergebnis;
  }

  void WeiterleitungPruefen(const Signatur& signatur, std::uint32_t ergebnis) const {
    SCOPED_TRACE(signatur.ordinal);
    Woerter argumente{};
    // No two words are alike, not even in their low bytes (0xDEAD0082, 0xDEAD0183 and so on), so a
    // swapped argument shows even among flags.
    for (std::uint32_t i = 0; i < argumente.size(); ++i) argumente[i] = 0xDEAD0082 + i * 0x101;
    Rufen(signatur, argumente);  // loads the double

    const auto holen = ExportHolen<Echo*()>(GetModuleHandleA("korvex.dll"), "EchoHolen");
    ASSERT_NE(holen, nullptr);
    // Wipes the record of the loading call, which would otherwise satisfy the checks below by
    // itself.
    Echo& echo = *holen() = {0, {}, ergebnis};
    EXPECT_EQ(Rufen(signatur, argumente), signatur.wahrheit ? ergebnis & 0xFFU : ergebnis);
    EXPECT_EQ(echo.ordinal, signatur.ordinal);
    // Only the export's own parameters are compared; the rest of the twelve words never belonged
    // to the call.
    for (std::size_t i = 0; i < signatur.parameter.size(); ++i) {
      const std::uint32_t maske = signatur.parameter[i] == 'f' ? 0xFFU : ~0U;
      EXPECT_EQ(echo.argumente[i] & maske, argumente[i] & maske) << "parameter " << i + 1;
    }
  }

  // Every argument points to a buffer, and only the message buffer may be written.
  void ErsatzPruefen(const Signatur& signatur, const string& verzeichnis) const {
    SCOPED_TRACE(signatur.ordinal);
    Hostpuffer meldung(ELSTER_MELDUNG_BYTES);
    Hostpuffer anderes(ELSTER_MELDUNG_BYTES);
    Woerter argumente{};
    for (std::size_t i = 0; i < signatur.parameter.size(); ++i) {
      Hostpuffer& puffer = signatur.parameter[i] == 'm' ? meldung : anderes;
      argumente[i] = reinterpret_cast<std::uintptr_t>(puffer.Zeiger());
    }
    EXPECT_EQ(Rufen(signatur, argumente), signatur.ersatzErgebnis);
    EXPECT_EQ(anderes.Geschrieben(), "");
    if (signatur.parameter.find('m') == string::npos) return;
    // The fixed text has 239 characters, not counting the zero that Geschrieben includes below.
    EXPECT_EQ(meldung.Text().size(), 239 + verzeichnis.size());
    // The ß is octal, because a hex escape would swallow the "e" that follows it.
    EXPECT_EQ(
        meldung.Geschrieben(),
        "Der Versand Ihrer Steuerdaten per ELSTER konnte nicht durchgef\xFChrt werden.\nBitte "
        "stellen Sie sicher, dass auf Ihrem System die vcredist_x86.exe installiert ist. "
        "Diese finden Sie im Verzeichnis " +
            verzeichnis + ". Starten Sie anschlie\337end den Versand erneut." + '\0');
  }
};

TEST_F(Front, ForwardsEveryArgumentAndResult) {
  Ablegen("echo.dll", "korvex.dll");
  for (const Signatur& signatur : Signaturen) {
    // The second value has bits in every byte: truth exports must give 1, the others the whole
    // word.
    for (const std::uint32_t ergebnis : {0U, 0x87654301U}) WeiterleitungPruefen(signatur, ergebnis);
  }
}

TEST_F(Front, FallsBackUntilKorvexArrives) {
  for (const Signatur& signatur : Signaturen) ErsatzPruefen(signatur, ordner);
  Ablegen("echo.dll", "korvex.dll");
  // The failures before must not be remembered: the same loaded front finds Korvex as soon as it
  // lies in the folder.
  WeiterleitungPruefen(Signaturen[4], 0);
}

TEST_F(Front, FallsBackUntilEricArrives) {
  // Korvex is there but cannot load without ericapi.dll, which must look to the host like a
  // missing Korvex.
  Ablegen("korvex.dll", "korvex.dll");
  for (const Signatur& signatur : Signaturen) ErsatzPruefen(signatur, ordner);

  Ablegen("ericapi.dll", "ericapi.dll");
  Hostpuffer erste(249);
  Hostpuffer zweite(249);
  // The fallback returns 1 here too, so only the text shows that Korvex answered.
  EXPECT_EQ(Export<decltype(UebermittlungPerElsterStarten)>(1)(0, erste.Zeiger(), 0), 1);
  EXPECT_EQ(
      Export<decltype(UebermittlungPerElsterMitPfadangabe)>(3)(0, zweite.Zeiger(), 0, 0, 0, 0), 1);
  EXPECT_EQ(erste.Geschrieben(), ProgrammstandHinweis + '\0');
  EXPECT_EQ(zweite.Geschrieben(), ProgrammstandHinweis + '\0');
}

TEST_F(Front, FallsBackForAMissingOrdinalAlone) {
  Ablegen("echo_luecke.dll", "korvex.dll");
  // The double lacks ordinals 8 and 9. A miss on the first call must not cost ordinal 5 its
  // forwarding, nor may a forwarded call change the misses after it.
  ErsatzPruefen(Signaturen[8], ordner);
  WeiterleitungPruefen(Signaturen[4], 0);
  ErsatzPruefen(Signaturen[7], ordner);
  ErsatzPruefen(Signaturen[8], ordner);
}

TEST_F(Front, TriesNoLoadFromAnUnknownOrOverlongDirectory) {
  ImportUmleiten(front, "GetModuleFileNameA", NamenMelden);
  ImportUmleiten(front, "LoadLibraryExA", LadenMerken);
  // With 248 characters the path just fills its 260 bytes. With 1022 Windows cuts the name.
  for (const std::size_t laenge : {0U, 248U, 249U, 1000U, 1022U}) {
    SCOPED_TRACE(laenge);
    // For 248, "C:\" and 245 letters make the directory; "\korvex.dll" adds 11 and the zero 1,
    // which gives 260. At 249 the path is one byte too long.
    const string verzeichnis = laenge == 0 ? "" : "C:\\" + string(laenge - 3, 'v');
    gemeldeterName = laenge == 0 ? "" : verzeichnis + "\\ELSTER.dll";
    ladeversuche.clear();
    ErsatzPruefen(Signaturen[4], verzeichnis);
    // One attempt at 248, none at any other length.
    EXPECT_EQ(ladeversuche,
              std::vector<string>(laenge == 248 ? 1 : 0, verzeichnis + "\\korvex.dll"));
  }
}

}  // namespace
