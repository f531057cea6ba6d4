/*
 * Derives a four-character office number from the state code and the printed tax number, and hands
 * both numbers to ERiC, which builds the ELSTER number. A code above 0 leads to an error text,
 * otherwise the result is copied out. The derivation is also used on its own when a UStVA is sent.
 */
#include "steuernummer.h"

#include "eric.h"
#include "fehlertext.h"

namespace korvex {
namespace {

struct Landesregel {
  std::string_view land;
  std::string_view praefix;
};

// The leading characters of the printed number fill the prefix up to four.
constexpr Landesregel Landesregeln[] = {
    {"1", "28"}, {"2", "9"},   {"4", "24"}, {"5", "22"}, {"7", "23"}, {"8", "5"},  {"9", "27"},
    {"10", "1"}, {"11", "21"}, {"13", "3"}, {"14", "4"}, {"15", "3"}, {"16", "3"}, {"17", "4"},
};

// "28" and "93815/08152" give "2893". The prefix must not be longer than four characters.
std::string Auffuellen(std::string_view praefix, std::string_view ziffern) {
  return std::string(praefix).append(ziffern.substr(0, 4 - praefix.size()));
}

}  // namespace

std::string BufaNummerErmitteln(std::string_view land, std::string_view steuernummer) {
  // The office is what stands before the slash: "7/..." gives "1107" and "21/..." gives "1121".
  // Other lengths find no entry in the table and end up empty.
  if (land == "3") {
    const std::string_view finanzamt = steuernummer.substr(0, steuernummer.find('/'));
    if (finanzamt.size() == 1) return Auffuellen("110", finanzamt);
    if (finanzamt.size() == 2) return Auffuellen("11", finanzamt);
  }
  if (land == "6") {
    // With 13 characters the first is skipped: "012..." gives "2612", as does "12..." with 12
    // characters.
    if (steuernummer.size() == 13) return Auffuellen("26", steuernummer.substr(1));
    if (steuernummer.size() == 12) return Auffuellen("26", steuernummer);
  }
  for (const Landesregel& regel : Landesregeln) {
    if (regel.land == land) return Auffuellen(regel.praefix, steuernummer);
  }
  return {};
}

int ElsterSteuernummerErmitteln(std::string_view land, const char* steuernummer,
                                char* elsterSteuernummer, Meldungspuffer& fehlertext) {
  const std::string bufaNummer = BufaNummerErmitteln(land, steuernummer);
  Pufferbestand<2> puffer;
  const EricPuffer nummer = puffer.Erzeugen();
  const EricPuffer leer = puffer.Erzeugen();
  const int code = EricMakeElsterStnr(steuernummer, "", bufaNummer.c_str(), nummer);
  if (code > 0) {
    FehlertextAufbereiten(code, leer, nullptr, fehlertext);
  } else {
    const std::uint32_t laenge = EricRueckgabepufferLaenge(nummer);
    std::string_view(PufferLesen(nummer)).copy(elsterSteuernummer, laenge);
  }
  return code;
}

}  // namespace korvex
