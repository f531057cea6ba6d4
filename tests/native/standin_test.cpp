// Every other test leans on the stand-in noticing misuse, and the example on its honesty.
#include "host.h"

namespace {

using Standin = Host;

TEST_F(Standin, NoticesLeaksAndUseAfterRelease) {
  EricZertifikat handle = 0;
  std::uint32_t info = 0;
  EricGetHandleToCertificate(&handle, &info, "firma.pfx");
  const EricPuffer puffer = EricRueckgabepufferErzeugen();
  EXPECT_THAT(eric.MaengelErmitteln(),
              ElementsAre("buffer not released: 1", "certificate not closed"));

  for (int mal = 0; mal < 2; ++mal) {
    EricRueckgabepufferFreigeben(puffer);
    EricCloseHandleToCertificate(handle);
  }
  const Kryptoblock krypto{.zertifikat = handle};
  EricGetPublicKey(&krypto, puffer);
  korvex::ERiCBeenden();
  EricRueckgabepufferInhalt(puffer);
  EXPECT_THAT(
      eric.MaengelErmitteln(),
      ElementsAre("EricRueckgabepufferFreigeben: P1 is not open",
                  "EricCloseHandleToCertificate: the certificate is not open",
                  "EricGetPublicKey: the certificate is not open",
                  "EricGetPublicKey: P1 is not open", "EricRueckgabepufferInhalt: P1 is not open"));
  eric.verstoesse.clear();
}

TEST_F(Standin, NeverPassesForAFilingAndKeepsNoPin) {
  const string pdf = verzeichnis + "\\ElsterPrint_1.pdf";
  testfall = 0;
  EXPECT_EQ(Senden("Art", "<Elster><TransferHeader><Testmerker>700000004</Testmerker>"),
            standin::KeinTestfall);
  EXPECT_EQ(DateiLesen(pdf), "(missing)");

  testfall = 1;
  EXPECT_EQ(Senden(), 0);
  EXPECT_THAT(DateiLesen(pdf), HasSubstr("Es wurde nichts \xFC"
                                         "bermittelt."));
  EXPECT_THAT(Aufrufe() + DateiLesen(pdf) + DatenXml(), Not(HasSubstr(pin)));
}

}  // namespace
