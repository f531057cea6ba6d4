/*
 * Wraps a finished payload in the ELSTER header and footer. The two are built by separate writers,
 * so each element the header leaves open must be closed by the footer, in reverse order. The
 * payload is copied between them unchanged and must already be escaped.
 */
#include "umschlag.h"

namespace korvex {

std::string UmschlagErzeugen(const Umschlag& umschlag, std::string_view nutzdatenXml) {
  XmlText kopf(umschlag.zeilenende);
  kopf.Oeffnen("Elster", {{"xmlns", "http://www.elster.de/2002/XMLSchema"}})
      .Oeffnen("DatenTeil")
      .Oeffnen("Nutzdatenblock")
      .Oeffnen("NutzdatenHeader", {{"version", "11"}})
      .Element("NutzdatenTicket", umschlag.ticket)
      .Element("Empfaenger", umschlag.empfaenger, {{"id", umschlag.empfaengerArt}})
      .Oeffnen("Hersteller")
      .Element("ProduktName", "Tessaro Kontavo")
      .Element("ProduktVersion", umschlag.produktversion)
      .Schliessen("Hersteller")
      .Element("DatenLieferant", umschlag.datenlieferant)
      .Schliessen("NutzdatenHeader")
      .Oeffnen("Nutzdaten");

  XmlText fuss(umschlag.zeilenende);
  // The last end tag comes from a writer without line ends, so no line break follows the document.
  fuss.Schliessen("Nutzdaten")
      .Schliessen("Nutzdatenblock")
      .Schliessen("DatenTeil")
      .Einfuegen(XmlText(Zeilenende::Keines).Schliessen("Elster"));

  // Sized once: growing would double what a large payload takes.
  std::string dokument;
  dokument.reserve(kopf.Text().size() + nutzdatenXml.size() + fuss.Text().size());
  dokument.append(kopf.Text()).append(nutzdatenXml).append(fuss.Text());
  return dokument;
}

}  // namespace korvex
