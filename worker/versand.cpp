/*
 * Each step of a send needs the result of the one before: certificate handle, public key, transfer
 * header, then the call that processes the document and is given the path for the PDF. One code
 * runs through them all, so the first failure skips the remaining steps and is what the caller
 * gets. Afterwards a failure is turned into the message, while a success opens the PDF unless the
 * host declined it. In both cases the document with its header, if there is one, is copied to the
 * working directory.
 */
#include "versand.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "cp1252.h"
#include "elster.h"
#include "eric.h"
#include "fehlertext.h"
#include "plattform.h"

namespace korvex {
namespace {

constexpr auto ZertifikatHinweis =
    u8"Sie haben kein Zertifikat angegeben. Der authentifizierte Versand ist seit dem 01.01.2013 "
    "gesetzlich verpflichtend.\n\nSollten sie noch kein Zertifikat haben, können Sie dieses im "
    "ElsterOnline-Portal beantragen."_cp1252;

constexpr const char* ProtokollDatei = "ElsterPrint_1.pdf";
// Counted without the terminating zero: 999 characters pass, 1000 are turned away before ERiC is
// called.
constexpr std::size_t LaengsterKeystorePfad = 999;
constexpr std::uint32_t PruefenSendenDrucken = 0x26;

// False if the path does not fit; what the target then holds must not be used.
bool PfadSchreiben(char* ziel, std::size_t groesse, const char* verzeichnis, const char* datei) {
  const int laenge = std::snprintf(ziel, groesse, "%s\\%s", verzeichnis, datei);
  // snprintf returns the length of the whole path, not of what it wrote. With a target of 2000, a
  // length of 1999 still fits with its zero, while 2000 means that the last character was cut off.
  return laenge >= 0 && static_cast<std::size_t>(laenge) < groesse;
}

int ZertifikatHandleHolen(const char* arbeitsverzeichnis, const char* zertifikatspfad,
                          EricZertifikat* handle) {
  // Without a certificate path the working directory itself serves as the keystore path, so an
  // empty path is no error here.
  const char* keystorePfad = *zertifikatspfad == '\0' ? arbeitsverzeichnis : zertifikatspfad;
  if (std::strlen(keystorePfad) > LaengsterKeystorePfad) return ELSTER_FEHLER_ZERTIFIKATSPFAD;
  std::uint32_t info = 0;
  return EricGetHandleToCertificate(handle, &info, keystorePfad);
}

int PublicKeyHolen(Kryptoblock krypto, EricPuffer publicKey) {
  return EricGetPublicKey(&krypto, publicKey);
}

int TransferHeaderErzeugen(const Sendung& sendung, bool testfall, const char* publicKey,
                           EricPuffer mitTransferHeader) {
  return EricCreateTH(sendung.dokument, sendung.verfahren, sendung.datenart, "send-Auth",
                      testfall ? "700000004" : "", HerstellerID, "Tessaro Software",
                      sendung.produktversion, publicKey, mitTransferHeader);
}

int VorgangBearbeitenUndDrucken(const char* dokument, const char* datenartVersion,
                                Kryptoblock krypto, EricPuffer ergebnis, EricPuffer serverantwort,
                                const char* arbeitsverzeichnis) {
  // The 2 is for the backslash and the terminating zero: a directory of 4 characters gives 4 + 17
  // + 2 = 23. The path is thus never cut off, and the result of PfadSchreiben can be ignored.
  const std::size_t groesse = std::strlen(arbeitsverzeichnis) + std::strlen(ProtokollDatei) + 2;
  // No exception may leave the send, so a lack of memory becomes a code like other failures.
  const std::unique_ptr<char[]> pdfPfad(new (std::nothrow) char[groesse]);
  if (!pdfPfad) return ELSTER_FEHLER_SPEICHER;
  PfadSchreiben(pdfPfad.get(), groesse, arbeitsverzeichnis, ProtokollDatei);
  const Druckblock druck{.pdfPfad = pdfPfad.get()};
  return EricBearbeiteVorgang(dokument, datenartVersion, PruefenSendenDrucken, &druck, &krypto,
                              nullptr, ergebnis, serverantwort);
}

bool DatenXmlSchreiben(const char* text, const char* arbeitsverzeichnis) {
  std::array<char, 2000> pfad{};
  if (!PfadSchreiben(pfad.data(), pfad.size(), arbeitsverzeichnis, "Daten.xml")) return false;
  // Text mode turns each LF into CR LF. Whatever reads the copies may rely on that.
  std::FILE* datei = std::fopen(pfad.data(), "w");
  if (!datei) return false;
  const std::size_t laenge = std::strlen(text);
  // Wine's fclose returns 0 even when its own last flush fails.
  const bool geschrieben = std::fwrite(text, 1, laenge, datei) == laenge && std::fflush(datei) == 0;
  // fclose stands first so that the file is closed even when the write failed.
  return std::fclose(datei) == 0 && geschrieben;
}

}  // namespace

Versandergebnis ElsterXMLVersenden(const Sendung& sendung, const Versandauftrag& auftrag,
                                   Meldungspuffer& meldung) {
  Pufferbestand<4> puffer;
  Zertifikat zertifikat;

  int code = ZertifikatHandleHolen(auftrag.arbeitsverzeichnis, auftrag.zertifikatspfad,
                                   &zertifikat.handle);
  const Kryptoblock krypto{.zertifikat = zertifikat.handle, .pin = auftrag.pin};

  const EricPuffer publicKey = puffer.Erzeugen();
  if (code == EricOk) code = PublicKeyHolen(krypto, publicKey);

  // Created whatever the code is, because the error text and the copy below use these handles
  // after a failed step too.
  const EricPuffer ergebnis = puffer.Erzeugen();
  const EricPuffer mitTransferHeader = puffer.Erzeugen();
  if (code == EricOk) {
    code = TransferHeaderErzeugen(sendung, auftrag.testfall, PufferLesen(publicKey),
                                  mitTransferHeader);
  }

  const EricPuffer serverantwort = puffer.Erzeugen();
  if (code == EricOk) {
    code = VorgangBearbeitenUndDrucken(PufferLesen(mitTransferHeader), sendung.datenartVersion,
                                       krypto, ergebnis, serverantwort, auftrag.arbeitsverzeichnis);
  }

  if (code != EricOk) {
    FehlertextAufbereiten(code, ergebnis, serverantwort, meldung);
  } else if (!auftrag.ohneAnzeige) {
    DateiAnzeigen(ProtokollDatei, auftrag.arbeitsverzeichnis);
  }

  // Also after a failure, so that an earlier send's copy is not taken for this one's.
  const char* kopie = EricRueckgabepufferInhalt(mitTransferHeader);
  // The copy has its own flag and leaves the code alone, so a document that was sent still counts
  // as sent without it.
  return {code, kopie != nullptr && DatenXmlSchreiben(kopie, auftrag.arbeitsverzeichnis)};
}

void FehlendesZertifikatMelden(const Versandauftrag& auftrag, Meldungspuffer& meldung) {
  // Has to run after ElsterXMLVersenden, whose error text would otherwise replace the hint.
  if (*auftrag.zertifikatspfad == '\0') meldung.Setzen(ZertifikatHinweis);
}

}  // namespace korvex
