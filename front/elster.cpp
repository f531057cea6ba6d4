// ELSTER.dll: forwards each export to korvex.dll by ordinal, and answers by itself when Korvex
// cannot be had. Nothing here allocates or throws.
#include "elster.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "cp1252.h"

namespace {

// The prefix and the suffix apply to the whole joined literal, so the umlaut ends up as the single
// byte that code page 1252 has for it. The directory goes between this text and the next one.
constexpr auto ErsatzMeldungAnfang =
    u8"Der Versand Ihrer Steuerdaten per ELSTER konnte nicht durchgeführt werden.\n"
    "Bitte stellen Sie sicher, dass auf Ihrem System die vcredist_x86.exe installiert ist. "
    "Diese finden Sie im Verzeichnis "_cp1252;
constexpr auto ErsatzMeldungEnde = u8". Starten Sie anschließend den Versand erneut."_cp1252;

HINSTANCE EigeneInstanz;
HMODULE KorvexModul;
// Filled by KorvexLaden. 193 bytes of opening, up to 1023 of directory, 46 of ending and the
// terminator make at most 1263, which fits this array and a host's buffer of the same size.
std::array<char, ELSTER_MELDUNG_BYTES> ErsatzMeldung;

// Joins the parts into a terminated text. False if that does not fit.
bool Verketten(std::span<char> ziel, std::initializer_list<std::string_view> teile) {
  for (const std::string_view teil : teile) {
    // Equality fails too, as one byte must stay free for the terminator. With MAX_PATH at 260, a
    // directory of 248 characters plus the 11 of \korvex.dll still fits, and one of 249 does not.
    // Parts copied before the failure stay in ziel.
    if (teil.size() >= ziel.size()) return false;
    std::memcpy(ziel.data(), teil.data(), teil.size());
    ziel = ziel.subspan(teil.size());
  }
  ziel.front() = '\0';
  return true;
}

// Empty if Windows does not tell.
std::array<char, 1024> ModulVerzeichnisErmitteln() {
  std::array<char, 1024> name{};
  // EigeneInstanz selects this DLL; a null handle would give the path of the host's program.
  if (GetModuleFileNameA(EigeneInstanz, name.data(), name.size()) == 0) return {};
  name.back() = '\0';  // older systems do not terminate a name that they cut
  // Cuts the file name and its backslash, so C:\App\ELSTER.dll becomes C:\App. The name appended
  // later therefore begins with a backslash.
  if (char* trenner = std::strrchr(name.data(), '\\')) *trenner = '\0';
  return name;
}

// Sets KorvexModul if it can, and builds the fallback text in either case. The text is needed even
// after a successful load, because a missing ordinal also leads to ErsatzMelden.
void KorvexLaden() {
  const auto puffer = ModulVerzeichnisErmitteln();
  const std::string_view verzeichnis = puffer.data();
  // Without a directory the path would name the drive's root, where anyone may put a DLL.
  std::array<char, MAX_PATH> pfad{};
  if (!verzeichnis.empty() && Verketten(pfad, {verzeichnis, "\\korvex.dll"})) {
    // The flag makes Windows look for ERiC beside Korvex.
    KorvexModul = LoadLibraryExA(pfad.data(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  Verketten(ErsatzMeldung, {ErsatzMeldungAnfang, verzeichnis, ErsatzMeldungEnde});
}

void* ExportPerOrdinalErmitteln(WORD ordinal) {
  // A failed load leaves KorvexModul null, so the next export call tries again. No lock guards
  // this; it relies on the host calling from one thread at a time.
  if (!KorvexModul) KorvexLaden();
  if (!KorvexModul) return nullptr;
  // Null if korvex.dll lacks the ordinal, which the exports treat like a failed load.
  return reinterpret_cast<void*>(GetProcAddress(KorvexModul, MAKEINTRESOURCEA(ordinal)));
}

// ExportPerOrdinalErmitteln must have run before, or the text would still be empty. The exports
// ensure this by looking up their function first.
int32_t ErsatzMelden(char* meldung) {
  std::memcpy(meldung, ErsatzMeldung.data(), std::strlen(ErsatzMeldung.data()) + 1);
  return ELSTER_NICHT_VERFUEGBAR;
}

}  // namespace

// Korvex's function of that name, or null. One name gives both the type and the ordinal.
#define KORVEX_EXPORT(name) \
  reinterpret_cast<decltype(&(name))>(ExportPerOrdinalErmitteln(ELSTER_ORDINAL_##name))

// Only remembers the handle that ModulVerzeichnisErmitteln needs. Korvex must not be loaded here,
// since Windows holds its loader lock during this call.
extern "C" BOOL WINAPI DllMain(HINSTANCE instanz, DWORD /*grund*/, LPVOID /*reserviert*/) {
  EigeneInstanz = instanz;
  return TRUE;
}

int32_t UebermittlungPerElsterStarten(ElsterFlag flag, char* meldung, uint32_t wert) {
  // The pointer has this export's own type, calling convention included, but leads into
  // korvex.dll, so the call below is no recursion.
  const auto korvex = KORVEX_EXPORT(UebermittlungPerElsterStarten);
  if (!korvex) return ErsatzMelden(meldung);
  return korvex(flag, meldung, wert);
}

ElsterWahrheit ProxyKonfigurieren(uint32_t wert1, uint32_t wert2, uint32_t wert3, uint32_t wert4) {
  const auto korvex = KORVEX_EXPORT(ProxyKonfigurieren);
  if (!korvex) return 1;
  return korvex(wert1, wert2, wert3, wert4);
}

int32_t UebermittlungPerElsterMitPfadangabe(ElsterFlag flag, char* meldung, uint32_t wert1,
                                            uint32_t wert2, uint32_t wert3, uint32_t wert4) {
  const auto korvex = KORVEX_EXPORT(UebermittlungPerElsterMitPfadangabe);
  if (!korvex) return ErsatzMelden(meldung);
  return korvex(flag, meldung, wert1, wert2, wert3, wert4);
}

ElsterWahrheit ProxyKonfigurierenMitAuthSchema(uint32_t wert1, uint32_t wert2, uint32_t wert3,
                                               uint32_t wert4, uint32_t wert5) {
  const auto korvex = KORVEX_EXPORT(ProxyKonfigurierenMitAuthSchema);
  if (!korvex) return 1;
  return korvex(wert1, wert2, wert3, wert4, wert5);
}

int32_t XMLErzeugenUndVersenden(ElsterFlag ohneAnzeige, ElsterFlag testfall, char* meldung,
                                const char* datentext, const char* arbeitsverzeichnis,
                                const char* zertifikatspfad, const char* pin) {
  const auto korvex = KORVEX_EXPORT(XMLErzeugenUndVersenden);
  if (!korvex) return ErsatzMelden(meldung);
  return korvex(ohneAnzeige, testfall, meldung, datentext, arbeitsverzeichnis, zertifikatspfad,
                pin);
}

int32_t ElsterXMLVersenden(const char* verfahren, const char* datenart, const char* datenartVersion,
                           const char* produktversion, ElsterFlag ohneAnzeige, ElsterFlag testfall,
                           char* meldung, const char* dokument, const char* arbeitsverzeichnis,
                           const char* zertifikatspfad, const char* pin,
                           ElsterFlag* datenXmlGeschrieben) {
  const auto korvex = KORVEX_EXPORT(ElsterXMLVersenden);
  // The fallback leaves datenXmlGeschrieben alone, so the flag keeps whatever the host put in it.
  if (!korvex) return ErsatzMelden(meldung);
  return korvex(verfahren, datenart, datenartVersion, produktversion, ohneAnzeige, testfall,
                meldung, dokument, arbeitsverzeichnis, zertifikatspfad, pin, datenXmlGeschrieben);
}

ElsterWahrheit ERiCEinstellungenSetzen(const char* proxyHost, const char* proxyPort,
                                       const char* proxyBenutzer, const char* proxyPasswort,
                                       const char* proxyAuthSchema, const char* logVerzeichnis,
                                       const char* pluginVerzeichnis) {
  const auto korvex = KORVEX_EXPORT(ERiCEinstellungenSetzen);
  // This export has no message. Success leads the host on to the send, which shows the fallback.
  if (!korvex) return 1;
  return korvex(proxyHost, proxyPort, proxyBenutzer, proxyPasswort, proxyAuthSchema, logVerzeichnis,
                pluginVerzeichnis);
}

ElsterWahrheit ElsterSteuernummerErmitteln(const char* land, const char* steuernummer,
                                           char* elsterSteuernummer, char* fehlertext) {
  const auto korvex = KORVEX_EXPORT(ElsterSteuernummerErmitteln);
  if (korvex) return korvex(land, steuernummer, elsterSteuernummer, fehlertext);
  // The code it returns is dropped, because this export reports by 0 or 1. elsterSteuernummer
  // stays as the host passed it.
  ErsatzMelden(fehlertext);
  return 0;
}

int32_t EBilanzVersenden(const char* empfaenger, const char* datenlieferant,
                         const char* produktversion, ElsterFlag ohneAnzeige, ElsterFlag testfall,
                         char* meldung, const char* xbrl, const char* arbeitsverzeichnis,
                         const char* zertifikatspfad, const char* pin,
                         ElsterFlag* datenXmlGeschrieben) {
  const auto korvex = KORVEX_EXPORT(EBilanzVersenden);
  // Replaces the text that the host put into meldung, using at most 1263 of its 20000 bytes.
  if (!korvex) return ErsatzMelden(meldung);
  return korvex(empfaenger, datenlieferant, produktversion, ohneAnzeige, testfall, meldung, xbrl,
                arbeitsverzeichnis, zertifikatspfad, pin, datenXmlGeschrieben);
}
