// The fifteen functions of ERiC that Korvex calls. Texts are zero-terminated; 0 is success.
// cmake/eric.cmake defines ERIC_AUFRUF and makes the import library from these declarations.
#pragma once

#include <cstdint>

using EricPuffer = struct EricPufferInstanz*;
using EricZertifikat = std::uint32_t;

constexpr int EricOk = 0;
// Not a failure when starting: eric.cpp accepts this code like EricOk.
constexpr int EricSchonBereit = 610001082;
constexpr int EricRegelpruefungsFehler = 610001002;
constexpr int EricServerFehler1 = 610101210;
constexpr int EricServerFehler2 = 610101292;

// Handed to ERiC by address, so the order and width of the fields are part of the interface.
struct Kryptoblock {
  std::uint32_t version = 3;
  EricZertifikat zertifikat = 0;
  const char* pin = nullptr;
};

struct Druckblock {
  std::uint32_t version = 4;
  // Stays zero. The words hold the place of fields that Korvex does not use and put pdfPfad at
  // byte 12 in a 32-bit build.
  std::uint32_t nullenDavor[2] = {};
  const char* pdfPfad = nullptr;
  std::uint32_t nullenDanach[3] = {};
};

// Only checked where pointers have 4 bytes: 3 words make 12 bytes and 7 words 28. With 8-byte
// pointers the blocks are larger.
static_assert(sizeof(void*) != 4 || sizeof(Kryptoblock) == 3 * sizeof(std::uint32_t));
static_assert(sizeof(void*) != 4 || sizeof(Druckblock) == 7 * sizeof(std::uint32_t));

extern "C" {

// Plugin folder first, then log folder; ERiCEinstellungenSetzen takes the two the other way round.
int ERIC_AUFRUF EricInitialisiere(const char* pluginVerzeichnis, const char* logVerzeichnis);
int ERIC_AUFRUF EricBeende();
int ERIC_AUFRUF EricEinstellungSetzen(const char* name, const char* wert);

// The handle has to be given back with EricCloseHandleToCertificate, which the owner Zertifikat
// does.
int ERIC_AUFRUF EricGetHandleToCertificate(EricZertifikat* zertifikat, std::uint32_t* info,
                                           const char* keystorePfad);
int ERIC_AUFRUF EricCloseHandleToCertificate(EricZertifikat zertifikat);
int ERIC_AUFRUF EricGetPublicKey(const Kryptoblock* krypto, EricPuffer publicKey);

// The result arrives in the buffer passed last, which the caller creates beforehand.
int ERIC_AUFRUF EricCreateTH(const char* dokument, const char* verfahren, const char* datenart,
                             const char* vorgang, const char* testmerker, const char* herstellerId,
                             const char* datenlieferant, const char* produktversion,
                             const char* publicKey, EricPuffer mitTransferHeader);
int ERIC_AUFRUF EricBearbeiteVorgang(const char* dokument, const char* datenartVersion,
                                     std::uint32_t flags, const Druckblock* druck,
                                     const Kryptoblock* krypto, void* unbenutzt,
                                     EricPuffer ergebnis, EricPuffer serverantwort);

int ERIC_AUFRUF EricMakeElsterStnr(const char* steuernummer, const char* land,
                                   const char* bufaNummer, EricPuffer elsterSteuernummer);

int ERIC_AUFRUF EricHoleFehlerText(int code, EricPuffer text);
int ERIC_AUFRUF EricGetErrormessagesFromXMLAnswer(const char* serverantwort, EricPuffer erster,
                                                  EricPuffer zweiter, EricPuffer headerFehlertext,
                                                  EricPuffer meldungen);

// The caller owns the buffer until it passes it to EricRueckgabepufferFreigeben.
EricPuffer ERIC_AUFRUF EricRueckgabepufferErzeugen();
// The text belongs to the buffer, so it must be used or copied before the buffer is released.
const char* ERIC_AUFRUF EricRueckgabepufferInhalt(EricPuffer puffer);
std::uint32_t ERIC_AUFRUF EricRueckgabepufferLaenge(EricPuffer puffer);
int ERIC_AUFRUF EricRueckgabepufferFreigeben(EricPuffer puffer);

}  // extern "C"
