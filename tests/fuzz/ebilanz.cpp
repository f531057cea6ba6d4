// Export 9. Input: payload, recipient, data supplier, product version, and the host's own message.
#include "lauf.h"
#include "xmlleser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge) {
  const auto texte = Zerlegen(bytes, laenge, 5);
  Lauf lauf(ELSTER_EBILANZ_MELDUNG_BYTES);
  // Unterminated, and either at the buffer's start or at its very end.
  const std::string vorher = texte[4].substr(0, lauf.meldung.size());
  std::copy(vorher.begin(), vorher.end(),
            laenge % 2 == 0 ? lauf.meldung.begin() : lauf.meldung.end() - std::ssize(vorher));

  const int code =
      EBilanzVersenden(texte[1].c_str(), texte[2].c_str(), texte[3].c_str(), 0, 1,
                       lauf.meldung.data(), texte[0].c_str(), Nirgends, "", "", nullptr);
  lauf.Pruefen(code == ELSTER_OK, true);
  Verlangen(code == ELSTER_OK, "no argument keeps the document from ERiC");
  Verlangen(std::string_view(lauf.meldung.data()).find("TsaEBilanzNutzdatenTicket") ==
                std::string_view::npos,
            "the ticket does not show");

  // Around the payload, the envelope is always the same.
  if (!HatNurXmlZeichen(texte[1] + texte[2] + texte[3])) return 0;
  const std::string& dokument = lauf.eric.ArgumentLesen("EricCreateTH", 0);
  const auto befund = XmlLesen(dokument.substr(0, dokument.find("<Nutzdaten>")) + "<Nutzdaten>" +
                               dokument.substr(dokument.rfind("</Nutzdaten>")));
  Verlangen(befund && befund->anzahl.size() == 14, "the envelope's 11 elements and 3 attributes");
  return 0;
}
