// Korvex's nine exports: flag bytes and bare buffers become types here, and exceptions codes.
#include <new>
#include <stdexcept>

#include "cp1252.h"
#include "datentext.h"
#include "ebilanz.h"
#include "elster.h"
#include "eric.h"
#include "fehlertext.h"
#include "steuernummer.h"
#include "ustva.h"
#include "versand.h"
#include "zm.h"

namespace {

using korvex::Meldungspuffer;

// The u8 prefix on the first piece and the suffix on the last apply to the whole joined literal,
// so further text belongs between them.
constexpr auto ProgrammstandHinweis =
    u8"Der von Ihnen eingesetzte Programmstand ist mit dieser Elster-Version nicht mehr "
    "kompatibel.\n\nBitte führen Sie ein Update auf einen passenden Programmstand durch.\n\n"
    "Sollte Ihnen kein aktuellerer Stand vorliegen, wenden Sie sich bitte an den Support."_cp1252;

// Does without Absichern, since Setzen only copies into the host's buffer and allocates nothing.
int32_t ProgrammstandMelden(char* meldung) {
  Meldungspuffer(meldung, ELSTER_MELDUNG_BYTES).Setzen(ProgrammstandHinweis);
  return ELSTER_NICHT_VERFUEGBAR;
}

// The one barrier between Korvex's exceptions and the host.
template <typename Arbeit>
int32_t Absichern(char* meldung, std::size_t limit, Arbeit arbeit) noexcept {
  // Built outside the try block so that the handlers can still write to it.
  Meldungspuffer puffer(meldung, limit);
  try {
    return arbeit(puffer);
  } catch (const std::bad_alloc&) {
    // Works even with no memory left, because EigenenFehlerMelden only copies a constant text. The
    // call is found without korvex:: through the namespace of its argument.
    return EigenenFehlerMelden(ELSTER_FEHLER_SPEICHER, puffer);
  } catch (const std::length_error&) {
    // A string asked to grow beyond its max_size throws length_error, not bad_alloc; the host gets
    // the same code for both.
    return EigenenFehlerMelden(ELSTER_FEHLER_SPEICHER, puffer);
  } catch (...) {
    // Must catch everything else: an exception leaving this noexcept function would end the host's
    // process through std::terminate.
    return EigenenFehlerMelden(ELSTER_FEHLER_INTERN, puffer);
  }
}

// Any flag value but 0 counts as set, so 2 means the same as 1.
korvex::Versandauftrag AuftragBilden(ElsterFlag ohneAnzeige, ElsterFlag testfall,
                                     const char* arbeitsverzeichnis, const char* zertifikatspfad,
                                     const char* pin) {
  return {ohneAnzeige != 0, testfall != 0, arbeitsverzeichnis, zertifikatspfad, pin};
}

// Sets the host's flag to 1 but never clears it, so the host must zero it before the call. A null
// pointer is allowed and skips the write. If the send throws, this is not reached and the flag
// keeps its value.
int32_t ErgebnisUebergeben(korvex::Versandergebnis ergebnis, ElsterFlag* datenXmlGeschrieben) {
  if (ergebnis.datenXmlGeschrieben && datenXmlGeschrieben != nullptr) *datenXmlGeschrieben = 1;
  return ergebnis.code;
}

}  // namespace

int32_t UebermittlungPerElsterStarten(ElsterFlag /*flag*/, char* meldung, uint32_t /*wert*/) {
  return ProgrammstandMelden(meldung);
}

// Stores nothing and answers 1 whatever the values are. Proxy data is taken in by
// ERiCEinstellungenSetzen instead.
ElsterWahrheit ProxyKonfigurieren(uint32_t /*wert1*/, uint32_t /*wert2*/, uint32_t /*wert3*/,
                                  uint32_t /*wert4*/) {
  return 1;
}

int32_t UebermittlungPerElsterMitPfadangabe(ElsterFlag /*flag*/, char* meldung, uint32_t /*wert1*/,
                                            uint32_t /*wert2*/, uint32_t /*wert3*/,
                                            uint32_t /*wert4*/) {
  return ProgrammstandMelden(meldung);
}

ElsterWahrheit ProxyKonfigurierenMitAuthSchema(uint32_t /*wert1*/, uint32_t /*wert2*/,
                                               uint32_t /*wert3*/, uint32_t /*wert4*/,
                                               uint32_t /*wert5*/) {
  return 1;
}

// Picks the declaration by the DatenArt entry in the host's text. The match is exact, so "ustva"
// in small letters counts as unknown.
int32_t XMLErzeugenUndVersenden(ElsterFlag ohneAnzeige, ElsterFlag testfall, char* meldung,
                                const char* datentext, const char* arbeitsverzeichnis,
                                const char* zertifikatspfad, const char* pin) {
  const auto auftrag =
      AuftragBilden(ohneAnzeige, testfall, arbeitsverzeichnis, zertifikatspfad, pin);
  return Absichern(meldung, ELSTER_MELDUNG_BYTES, [&](Meldungspuffer& puffer) {
    // Read inside the barrier, so that an exception from here on also becomes a code.
    const korvex::Datentext daten = datentext;
    const std::string_view datenart = korvex::WertAusDatenLesen("DatenArt", daten);
    if (datenart == "UStVA") return korvex::UStVAErzeugenUndVersenden(daten, auftrag, puffer);
    if (datenart == "ZMDO") return korvex::ZMErzeugenUndVersenden(daten, auftrag, puffer);
    // Writes no message: the host's buffer keeps what it held before the call, and only the code
    // tells what happened.
    return ELSTER_DATENART_UNBEKANNT;
  });
}

// For a document the host has already built; it is passed on together with its procedure, type and
// version, without a look at DatenArt.
int32_t ElsterXMLVersenden(const char* verfahren, const char* datenart, const char* datenartVersion,
                           const char* produktversion, ElsterFlag ohneAnzeige, ElsterFlag testfall,
                           char* meldung, const char* dokument, const char* arbeitsverzeichnis,
                           const char* zertifikatspfad, const char* pin,
                           ElsterFlag* datenXmlGeschrieben) {
  const korvex::Sendung sendung{verfahren, datenart, datenartVersion, produktversion, dokument};
  const auto auftrag =
      AuftragBilden(ohneAnzeige, testfall, arbeitsverzeichnis, zertifikatspfad, pin);
  return Absichern(meldung, ELSTER_MELDUNG_BYTES, [&](Meldungspuffer& puffer) {
    return ErgebnisUebergeben(korvex::ElsterXMLVersenden(sendung, auftrag, puffer),
                              datenXmlGeschrieben);
  });
}

// Has no message buffer, so the host learns only whether it worked, as 1 or 0.
ElsterWahrheit ERiCEinstellungenSetzen(const char* proxyHost, const char* proxyPort,
                                       const char* proxyBenutzer, const char* proxyPasswort,
                                       const char* proxyAuthSchema, const char* logVerzeichnis,
                                       const char* pluginVerzeichnis) {
  // Allocates nothing and cannot throw.
  const korvex::Proxy proxy{proxyHost, proxyPort, proxyBenutzer, proxyPasswort, proxyAuthSchema};
  return korvex::ERiCEinstellungenSetzen(proxy, logVerzeichnis, pluginVerzeichnis) ? 1 : 0;
}

ElsterWahrheit ElsterSteuernummerErmitteln(const char* land, const char* steuernummer,
                                           char* elsterSteuernummer, char* fehlertext) {
  // The code stays in here: the host sees 1 for ELSTER_OK and 0 for all else, and has to read the
  // cause from the error text. Running out of memory thus gives 0 and the memory message.
  const int32_t code = Absichern(fehlertext, ELSTER_MELDUNG_BYTES, [&](Meldungspuffer& puffer) {
    return korvex::ElsterSteuernummerErmitteln(land, steuernummer, elsterSteuernummer, puffer);
  });
  return code == ELSTER_OK ? 1 : 0;
}

int32_t EBilanzVersenden(const char* empfaenger, const char* datenlieferant,
                         const char* produktversion, ElsterFlag ohneAnzeige, ElsterFlag testfall,
                         char* meldung, const char* xbrl, const char* arbeitsverzeichnis,
                         const char* zertifikatspfad, const char* pin,
                         ElsterFlag* datenXmlGeschrieben) {
  const korvex::EBilanz bilanz{empfaenger, datenlieferant, produktversion, xbrl};
  const auto auftrag =
      AuftragBilden(ohneAnzeige, testfall, arbeitsverzeichnis, zertifikatspfad, pin);
  // This export has a limit of its own. The host's buffer must really be that large even for a
  // short message, because Leeren zeroes it right up to the limit.
  return Absichern(meldung, ELSTER_EBILANZ_MELDUNG_BYTES, [&](Meldungspuffer& puffer) {
    return ErgebnisUebergeben(korvex::EBilanzVersenden(bilanz, auftrag, puffer),
                              datenXmlGeschrieben);
  });
}
