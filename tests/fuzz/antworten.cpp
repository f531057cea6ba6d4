// ERiC's answers, through every export that reports them. Input: four control characters (export,
// failing function, code, padding), then ERiC's text for the code, the result, the server's answer,
// the TransferHeader's error text and the server's messages.
#include <climits>

#include "hilfen.h"
#include "lauf.h"

namespace {

constexpr const char* Funktionen[] = {"EricBearbeiteVorgang", "EricGetHandleToCertificate",
                                      "EricGetPublicKey", "EricCreateTH", "EricMakeElsterStnr"};
constexpr int Codes[] = {610001002, 610101210, 610101292, 0, 1, -1, INT_MAX, INT_MIN};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge) {
  if (laenge < 4) return 0;
  const int art = bytes[0] % 5;
  const std::string funktion = Funktionen[bytes[1] % std::size(Funktionen)];
  const int antwort = Codes[bytes[2] % std::size(Codes)];
  auto texte = Zerlegen(bytes + 4, laenge - 4, 5);

  Lauf lauf(art == 0 ? ELSTER_EBILANZ_MELDUNG_BYTES : ELSTER_MELDUNG_BYTES);
  char* meldung = lauf.meldung.data();
  // Padding lets a short input work near the limit.
  if (bytes[3] >= 0x80) texte[0].insert(0, lauf.meldung.size() - (bytes[3] - 0x80U), 't');
  lauf.eric.vorgaben = {
      {funktion, {antwort, {texte[1], texte[2]}}},
      {"EricHoleFehlerText", {0, {texte[0]}}},
      {"EricGetErrormessagesFromXMLAnswer", {0, {"", "", texte[3], texte[4]}}},
  };

  if (art == 0) {
    const int code = EBilanzVersenden("", "", "", 0, 1, meldung, KleineBilanz.c_str(), Nirgends,
                                      "z", "", nullptr);
    lauf.Pruefen(code == ELSTER_OK, true);
  } else if (art == 1) {
    const int code =
        ElsterXMLVersenden("", "Bilanz", "", "", 0, 1, meldung, "", Nirgends, "z", "", nullptr);
    lauf.Pruefen(code == ELSTER_OK, false);
  } else if (art == 2) {
    // The export copies as many characters as ERiC reports, and no terminator.
    std::vector<char> nummer(funktion == "EricMakeElsterStnr" ? texte[1].size() : 13);
    ElsterSteuernummerErmitteln("2", "198/113/10010", nummer.data(), meldung);
    lauf.Pruefen(false, false);
  } else {
    const std::string& daten = art == 3 ? KleineUStVA : KleineZM;
    const int code = XMLErzeugenUndVersenden(0, 1, meldung, daten.c_str(), Nirgends, "z", "");
    lauf.Pruefen(code == ELSTER_OK, true);
  }
  return 0;
}
