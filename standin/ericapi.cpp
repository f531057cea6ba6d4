/*
 * Plays the part of ERiC within the process, answering from the state in zustand. Every ERiC
 * function opens a Besuch, so an observer learns when control is inside, and records its name and
 * arguments before it can refuse or answer. That order matters, because Beanstanden and Antworten
 * take the function's name from the last record. Antworten then gives the test's chosen answer or
 * the usual one and fills the output buffers. Buffers and certificates are numbered handles, and
 * misuse of them is noted in verstoesse.
 */
#include "ericapi.h"

#include <string_view>
#include <utility>

#include "besuch.h"
#include "cp1252.h"
#include "protokoll.h"
#include "standin.h"

namespace {

using standin::Antwort;
using standin::Besuch;
using std::string;
using std::string_view;

standin::Zustand zustand;

constexpr string_view TestHeader = "<TransferHeader><Testmerker>700000004</Testmerker>";

// The overloads turn arguments into text for the record. A null pointer becomes (null), which
// keeps it apart from an empty text.
string Benennen(const char* text) {
  return text ? text : "(null)";
}

string Benennen(std::int64_t zahl) {
  return std::to_string(zahl);
}

string Benennen(EricPuffer puffer) {
  return puffer ? string("P").append(std::to_string(reinterpret_cast<std::uintptr_t>(puffer)))
                : "(null)";
}

// The PIN goes through GeheimnisBenennen instead of Benennen, as does the proxy password in
// EricEinstellungSetzen. krypto must not be null.
string Benennen(const Kryptoblock* krypto) {
  return Benennen(krypto->version) + " " + Benennen(krypto->zertifikat) + " " +
         standin::GeheimnisBenennen(krypto->pin);
}

string Benennen(const Druckblock* druck) {
  string text = Benennen(druck->version);
  for (const auto wort : druck->nullenDavor) text.append(" ").append(Benennen(wort));
  text.append(" ").append(Benennen(druck->pdfPfad));
  for (const auto wort : druck->nullenDanach) text.append(" ").append(Benennen(wort));
  return text;
}

// Records the call. False if it is refused.
template <typename... Argumente>
bool Aufzeichnen(const char* name, Argumente... argumente) {
  // Happens before the refusal, so calls to a stopped ERiC are on record too. The arguments are
  // kept as text, since their pointers need not outlive the call.
  zustand.aufrufe.push_back({name, {Benennen(argumente)...}});
  return zustand.initialisiert;
}

void Beanstanden(const string& was) {
  zustand.verstoesse.push_back(zustand.aufrufe.back().name + ": " + was);
}

// Null, and a complaint, unless the buffer is open.
std::optional<string>* PufferFinden(EricPuffer puffer) {
  // Handles count from 1, so P1 is index 0. A null handle wraps round to the largest value and
  // fails the range check. A released buffer keeps its slot but holds no text.
  const auto index = reinterpret_cast<std::uintptr_t>(puffer) - 1;
  if (index < zustand.puffer.size() && zustand.puffer[index]) return &zustand.puffer[index];
  Beanstanden(Benennen(puffer) + " is not open");
  return nullptr;
}

// Records a call on a buffer. Null if it is refused; a stale handle is noticed even then.
std::optional<string>* PufferAufrufen(const char* name, EricPuffer puffer) {
  const bool bereit = Aufzeichnen(name, puffer);
  // A null handle while ERiC is stopped raises no complaint, as EricRueckgabepufferErzeugen itself
  // returns null then. Any other handle is still looked up, so one released earlier is noted
  // although the call is refused.
  auto* inhalt = bereit || puffer ? PufferFinden(puffer) : nullptr;
  return bereit ? inhalt : nullptr;
}

void ZertifikatPruefen(EricZertifikat zertifikat) {
  if (!zustand.zertifikate.contains(zertifikat)) Beanstanden("the certificate is not open");
}

// Answers the call just recorded: as the test has chosen, or else as usual.
int Antworten(Antwort antwort = {}, std::initializer_list<EricPuffer> ausgaben = {}) {
  const auto vorgabe = zustand.vorgaben.find(zustand.aufrufe.back().name);
  // The count falls only on calls of this name. With erstNach at 2, the first two calls get the
  // usual answer, the third and later ones the chosen one. That answer is copied, so moving the
  // texts out below leaves it whole for the next call.
  if (vorgabe != zustand.vorgaben.end() && vorgabe->second.erstNach-- <= 0) {
    antwort = vorgabe->second;
  }
  // One text for each output: missing ones become empty and surplus ones are dropped. The outputs
  // are filled whatever the code.
  antwort.texte.resize(ausgaben.size());
  auto text = antwort.texte.begin();
  for (const EricPuffer ausgabe : ausgaben) {
    // Even a short text goes on the heap, where the sanitizer sees a read after its release.
    text->reserve(sizeof(string));
    if (auto* puffer = PufferFinden(ausgabe)) *puffer = std::move(*text);
    ++text;
  }
  return antwort.code;
}

// The TransferHeader is the root element's first child.
std::size_t HeaderPositionErmitteln(string_view dokument) {
  // Starting at the root element skips the closing bracket of an XML declaration. A declaration of
  // 7 characters and a root tag of 8 give 15. Without such a root both searches find nothing, and
  // the result is 0.
  const auto ende = dokument.find('>', dokument.find("<Elster"));
  return ende == string_view::npos ? 0 : ende + 1;
}

string_view FehlertextErmitteln(int code) {
  switch (code) {
    case EricOk:
      return "Platzhalter: kein Fehler.";
    case standin::KeinTestfall:
      return u8"Platzhalter: nur Testfälle werden angenommen, nichts wurde übermittelt."_cp1252;
    case standin::SteuernummerUngueltig:
      return u8"Platzhalter: die Steuernummer ist ungültig."_cp1252;
    default:
      return "Platzhalter: der Vorgang ist fehlgeschlagen.";
  }
}

}  // namespace

standin::Zustand* StandinZustandHolen() {
  return &zustand;
}

int ERIC_AUFRUF EricInitialisiere(const char* pluginVerzeichnis, const char* logVerzeichnis) {
  const Besuch besuch;
  const bool schonBereit = Aufzeichnen(__func__, pluginVerzeichnis, logVerzeichnis);
  const int code = Antworten({schonBereit ? EricSchonBereit : EricOk});
  // A chosen failure leaves the flag as it was: a first start stays without effect, and a running
  // ERiC goes on running.
  if (code == EricOk || code == EricSchonBereit) zustand.initialisiert = true;
  return code;
}

int ERIC_AUFRUF EricBeende() {
  const Besuch besuch;
  if (!Aufzeichnen(__func__)) return standin::NichtInitialisiert;
  // What is open now can never be released, and stays among the defects.
  zustand.initialisiert = false;
  zustand.verstoesse = zustand.MaengelErmitteln();
  // Comes after the flag is cleared, so even a chosen failure code leaves ERiC stopped.
  return Antworten();
}

int ERIC_AUFRUF EricEinstellungSetzen(const char* name, const char* wert) {
  const Besuch besuch;
  const bool geheim = string_view(name) == "http.proxy_password";
  const string sichtbar = geheim ? standin::GeheimnisBenennen(wert) : Benennen(wert);
  if (!Aufzeichnen(__func__, name, sichtbar.c_str())) return standin::NichtInitialisiert;
  return Antworten();
}

int ERIC_AUFRUF EricGetHandleToCertificate(EricZertifikat* zertifikat, std::uint32_t* info,
                                           const char* keystorePfad) {
  const Besuch besuch;
  // Records the values behind both pointers, so they must be initialised on entry. The keystore
  // path is only recorded; no file is opened.
  if (!Aufzeichnen(__func__, *zertifikat, *info, keystorePfad)) return standin::NichtInitialisiert;
  const int code = Antworten();
  if (code == EricOk) {
    *zertifikat = ++zustand.letztesZertifikat;
    *info = 1;
    zustand.zertifikate.insert(*zertifikat);
  }
  return code;
}

int ERIC_AUFRUF EricCloseHandleToCertificate(EricZertifikat zertifikat) {
  const Besuch besuch;
  const bool bereit = Aufzeichnen(__func__, zertifikat);
  // Zero passes without a complaint. The check precedes the refusal, so a stale handle is noted
  // even after EricBeende.
  if (zertifikat != 0) ZertifikatPruefen(zertifikat);
  if (!bereit) return standin::NichtInitialisiert;
  zustand.zertifikate.erase(zertifikat);
  return Antworten();
}

int ERIC_AUFRUF EricGetPublicKey(const Kryptoblock* krypto, EricPuffer publicKey) {
  const Besuch besuch;
  if (!Aufzeichnen(__func__, krypto, publicKey)) return standin::NichtInitialisiert;
  ZertifikatPruefen(krypto->zertifikat);
  return Antworten({EricOk, {"PLATZHALTER-KEY"}}, {publicKey});
}

int ERIC_AUFRUF EricCreateTH(const char* dokument, const char* verfahren, const char* datenart,
                             const char* vorgang, const char* testmerker, const char* herstellerId,
                             const char* datenlieferant, const char* produktversion,
                             const char* publicKey, EricPuffer mitTransferHeader) {
  const Besuch besuch;
  if (!Aufzeichnen(__func__, dokument, verfahren, datenart, vorgang, testmerker, herstellerId,
                   datenlieferant, produktversion, publicKey, mitTransferHeader)) {
    return standin::NichtInitialisiert;
  }
  string text = dokument;
  // A null testmerker is written as (null), and the document then does not count as a test case in
  // EricBearbeiteVorgang.
  text.insert(HeaderPositionErmitteln(text), "<TransferHeader><Testmerker>" + Benennen(testmerker) +
                                                 "</Testmerker></TransferHeader>");
  return Antworten({EricOk, {text}}, {mitTransferHeader});
}

int ERIC_AUFRUF EricBearbeiteVorgang(const char* dokument, const char* datenartVersion,
                                     std::uint32_t flags, const Druckblock* druck,
                                     const Kryptoblock* krypto, void* unbenutzt,
                                     EricPuffer ergebnis, EricPuffer serverantwort) {
  const Besuch besuch;
  if (!Aufzeichnen(__func__, dokument, datenartVersion, flags, druck, krypto,
                   unbenutzt ? "(set)" : nullptr, ergebnis, serverantwort)) {
    return standin::NichtInitialisiert;
  }
  ZertifikatPruefen(krypto->zertifikat);
  // Accepting a real case would let the user believe that it was filed.
  const string_view text = dokument;
  const bool testfall = text.substr(HeaderPositionErmitteln(text)).starts_with(TestHeader);
  // A chosen answer replaces this verdict as well. The counter and the protocol below follow the
  // final code, not testfall.
  const int code =
      Antworten({testfall ? EricOk : standin::KeinTestfall}, {ergebnis, serverantwort});
  if (code == EricOk) {
    ++zustand.angenommen;
    standin::ProtokollDrucken(druck->pdfPfad);
  }
  return code;
}

int ERIC_AUFRUF EricMakeElsterStnr(const char* steuernummer, const char* land,
                                   const char* bufaNummer, EricPuffer elsterSteuernummer) {
  const Besuch besuch;
  if (!Aufzeichnen(__func__, steuernummer, land, bufaNummer, elsterSteuernummer)) {
    return standin::NichtInitialisiert;
  }
  string ziffern = steuernummer;
  std::erase_if(ziffern, [](char zeichen) { return zeichen < '0' || zeichen > '9'; });
  // Also guarantees the eight digits that substr counts back below.
  if (string_view(bufaNummer).size() != 4 || ziffern.size() < 10) {
    return Antworten({standin::SteuernummerUngueltig}, {elsterSteuernummer});
  }
  // Four characters, a zero and the last eight digits make 13. 198/113/10010 with bufaNummer 9198
  // gives 9198011310010.
  const string nummer = string(bufaNummer) + "0" + ziffern.substr(ziffern.size() - 8);
  return Antworten({EricOk, {nummer}}, {elsterSteuernummer});
}

int ERIC_AUFRUF EricHoleFehlerText(int code, EricPuffer text) {
  const Besuch besuch;
  if (!Aufzeichnen(__func__, code, text)) return standin::NichtInitialisiert;
  return Antworten({EricOk, {string(FehlertextErmitteln(code))}}, {text});
}

int ERIC_AUFRUF EricGetErrormessagesFromXMLAnswer(const char* serverantwort, EricPuffer erster,
                                                  EricPuffer zweiter, EricPuffer headerFehlertext,
                                                  EricPuffer meldungen) {
  const Besuch besuch;
  if (!Aufzeichnen(__func__, serverantwort, erster, zweiter, headerFehlertext, meldungen)) {
    return standin::NichtInitialisiert;
  }
  // The usual answer empties all four buffers, so no text from an earlier use stays behind.
  return Antworten({}, {erster, zweiter, headerFehlertext, meldungen});
}

EricPuffer ERIC_AUFRUF EricRueckgabepufferErzeugen() {
  const Besuch besuch;
  if (!Aufzeichnen(__func__) || Antworten() != EricOk) return nullptr;
  zustand.puffer.emplace_back("");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle is a number, and is never used twice
  return reinterpret_cast<EricPuffer>(zustand.puffer.size());
}

const char* ERIC_AUFRUF EricRueckgabepufferInhalt(EricPuffer puffer) {
  const Besuch besuch;
  const auto* inhalt = PufferAufrufen(__func__, puffer);
  // Points into the buffer itself, so it holds only until the buffer is refilled or released.
  return inhalt && Antworten() == EricOk ? (*inhalt)->c_str() : nullptr;
}

std::uint32_t ERIC_AUFRUF EricRueckgabepufferLaenge(EricPuffer puffer) {
  const Besuch besuch;
  const auto* inhalt = PufferAufrufen(__func__, puffer);
  // The length travels as the answer's code, so a chosen answer can report another length.
  return inhalt ? static_cast<std::uint32_t>(Antworten({static_cast<int>((*inhalt)->size())})) : 0;
}

int ERIC_AUFRUF EricRueckgabepufferFreigeben(EricPuffer puffer) {
  const Besuch besuch;
  // Empties the slot before the answer is chosen, so a chosen failure still releases it. A second
  // release is noted by PufferFinden but gets the usual code.
  if (auto* inhalt = PufferAufrufen(__func__, puffer)) inhalt->reset();
  return zustand.initialisiert ? Antworten() : standin::NichtInitialisiert;
}
