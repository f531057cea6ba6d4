/*
 * Builds a one-page PDF in memory and writes it to the given path in one go. Five fixed objects,
 * from the catalogue to the page's content stream, are numbered and appended in array order, and
 * the references between them, such as "5 0 R", rely on that order. Each object's byte offset goes
 * into the cross-reference table that follows them.
 */
#include "protokoll.h"

#include <fstream>
#include <string>

#include "cp1252.h"

constexpr auto Seite =
    u8"BT /F 20 Tf 60 760 Td (Es wurde nichts übermittelt.) Tj /F 11 Tf 0 -30 Td "
    "(Diese Seite stammt vom Platzhalter für ERiC. Sie ist kein Übertragungsprotokoll.) Tj "
    "0 -18 Td (Nothing was transmitted: this page comes from the stand-in for ERiC.) Tj "
    "ET"_cp1252;

void standin::ProtokollDrucken(const char* pfad) {
  const std::string seite(Seite);
  const std::string objekte[] = {
      "<</Type/Catalog/Pages 2 0 R>>",
      "<</Type/Pages/Kids[3 0 R]/Count 1/MediaBox[0 0 595 842]>>",
      "<</Type/Page/Parent 2 0 R/Resources<</Font<</F 4 0 R>>>>/Contents 5 0 R>>",
      "<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>",
      "<</Length " + std::to_string(seite.size()) + ">>\nstream\n" + seite + "\nendstream",
  };

  std::string pdf = "%PDF-1.4\n";
  std::string verweise = "xref\n0 6\n0000000000 65535 f \n";
  int nummer = 0;
  for (const std::string& objekt : objekte) {
    // The offset must be taken before the object is appended. The first object starts at 9, right
    // behind "%PDF-1.4\n", and is entered as 0000000009; an entry has to be exactly 20 bytes long.
    const std::string position = std::to_string(pdf.size());
    verweise += std::string(10 - position.size(), '0') + position + " 00000 n \n";
    pdf += std::to_string(++nummer) + " 0 obj\n" + objekt + "\nendobj\n";
  }
  // Binary mode keeps line ends as they are, since a translated one would shift the offsets. The
  // table starts where the objects end, so pdf.size() is its position.
  std::ofstream(pfad, std::ios::binary) << pdf << verweise << "trailer\n<</Size 6/Root 1 0 R>>\n"
                                        << "startxref\n"
                                        << pdf.size() << "\n%%EOF\n";
}
