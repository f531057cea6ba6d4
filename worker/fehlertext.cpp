#include "fehlertext.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "cp1252.h"
#include "elster.h"
#include "eric.h"

namespace korvex {
namespace {

using std::string_view;
constexpr auto npos = string_view::npos;

// Empty for a code that is ERiC's.
string_view EigenenTextErmitteln(int code) {
  switch (code) {
    case ELSTER_FEHLER_SPEICHER:
      return u8"Der Arbeitsspeicher reicht für diesen Vorgang nicht aus. "
             "Es wurde nichts übermittelt."_cp1252;
    case ELSTER_FEHLER_ZERTIFIKATSPFAD:
      return u8"Der Pfad zum Zertifikat ist zu lang (höchstens 999 Zeichen). "
             "Es wurde nichts übermittelt."_cp1252;
    case ELSTER_FEHLER_MELDEJAHR:
      return u8"Das Meldejahr fehlt oder ist keine gültige Zahl. "
             "Es wurde nichts übermittelt."_cp1252;
    case ELSTER_FEHLER_INTERN:
      return u8"Im ELSTER-Modul ist ein interner Fehler aufgetreten. "
             "Es wurde nichts übermittelt."_cp1252;
    default:
      return {};
  }
}

// Where the first tag made of `klammer`, the name and ">" begins.
std::size_t TagFinden(string_view xml, string_view klammer, string_view name) {
  for (auto pos = xml.find(klammer); pos != npos; pos = xml.find(klammer, pos + 1)) {
    const string_view rest = xml.substr(pos + klammer.size());
    if (rest.starts_with(name) && rest.substr(name.size()).starts_with('>')) return pos;
  }
  return npos;
}

// Both tags are searched from the start. If the end tag comes first, the text runs to the end.
string_view TagInhaltLesen(string_view xml, string_view name) {
  const auto start = TagFinden(xml, "<", name);
  const auto ende = TagFinden(xml, "</", name);
  if (start == npos || ende == npos) return {};
  const auto inhalt = start + name.size() + 2;
  return xml.substr(inhalt, ende < start ? npos : ende - inhalt);
}

// A block is all that stands between one end tag and the next.
template <typename Aktion>
void BloeckeDurchlaufen(string_view xml, string_view endTag, Aktion aktion) {
  for (auto ende = xml.find(endTag); ende != npos; ende = xml.find(endTag)) {
    aktion(xml.substr(0, ende));
    xml.remove_prefix(ende + endTag.size());
  }
}

// A host may split an entry at "|", so the unused sixth field keeps its place.
constexpr std::array<string_view, 9> Regelpruefungseintrag = {
    "Nutzdatenticket",     "Feldidentifikator", "Untersachbereich",
    "Mehrfachzeilenindex", "LfdNrVordruck",     "",
    "RegelName",           "FachlicheFehlerId", "Text"};

void RegelpruefungsFehlerAufbereiten(string_view xml, Meldungspuffer& meldung) {
  BloeckeDurchlaufen(xml, "</FehlerRegelpruefung>", [&](string_view block) {
    for (const string_view feld : Regelpruefungseintrag) {
      if (!feld.empty()) meldung.Anhaengen(TagInhaltLesen(block, feld));
      meldung.Anhaengen("|");
    }
  });
}

void MeldungenAufbereiten(string_view xml, Meldungspuffer& meldung) {
  BloeckeDurchlaufen(xml, "</Fehler>", [&](string_view block) {
    meldung.Anhaengen(TagInhaltLesen(block, "Meldung"));
    meldung.Anhaengen("\r\n");
  });
}

// A detail begins with CR LF, and is left out if not even that fits.
bool DetailBeginnen(Meldungspuffer& meldung) {
  if (meldung.Platz() < 2) return false;
  meldung.Anhaengen("\r\n");
  return true;
}

void ERiCTextSchreiben(int code, Meldungspuffer& meldung) {
  Pufferbestand<1> puffer;
  const EricPuffer text = puffer.Erzeugen();
  EricHoleFehlerText(code, text);
  meldung.Leeren();
  meldung.Anhaengen(PufferLesen(text));
}

void ServerantwortAnhaengen(EricPuffer serverantwort, Meldungspuffer& meldung) {
  Pufferbestand<4> puffer;
  const EricPuffer erster = puffer.Erzeugen();
  const EricPuffer zweiter = puffer.Erzeugen();
  const EricPuffer headerFehlertext = puffer.Erzeugen();
  const EricPuffer meldungen = puffer.Erzeugen();
  EricGetErrormessagesFromXMLAnswer(PufferLesen(serverantwort), erster, zweiter, headerFehlertext,
                                    meldungen);
  if (DetailBeginnen(meldung)) meldung.Anhaengen(PufferLesen(headerFehlertext));
  if (DetailBeginnen(meldung)) MeldungenAufbereiten(PufferLesen(meldungen), meldung);
}

// Whole or not at all: a number cut short reads as another error.
void CodeAnhaengen(int code, Meldungspuffer& meldung) {
  std::array<char, 32> feld{};
  std::snprintf(feld.data(), feld.size(), " [Fehlercode: %i]", code);
  const string_view zusatz = feld.data();
  if (zusatz.size() <= meldung.Platz()) meldung.Anhaengen(zusatz);
}

}  // namespace

void FehlertextAufbereiten(int code, EricPuffer ergebnis, EricPuffer serverantwort,
                           Meldungspuffer& meldung) {
  if (const string_view eigener = EigenenTextErmitteln(code); !eigener.empty()) {
    meldung.Setzen(eigener);
    return;
  }
  ERiCTextSchreiben(code, meldung);
  if (code <= 0) return;

  if (code == EricRegelpruefungsFehler) {
    if (DetailBeginnen(meldung)) RegelpruefungsFehlerAufbereiten(PufferLesen(ergebnis), meldung);
  } else if (code == EricServerFehler1 || code == EricServerFehler2) {
    ServerantwortAnhaengen(serverantwort, meldung);
  } else {
    if (DetailBeginnen(meldung)) meldung.Anhaengen(PufferLesen(ergebnis));
  }
  CodeAnhaengen(code, meldung);
}

int EigenenFehlerMelden(int code, Meldungspuffer& meldung) {
  meldung.Setzen(EigenenTextErmitteln(code));
  return code;
}

}  // namespace korvex
