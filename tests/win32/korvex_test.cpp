// The whole road on 32-bit Windows: ELSTER.dll, korvex.dll and the stand-in as ericapi.dll.
#include <functional>

#include "installation.h"
#include "standin.h"

namespace {

std::vector<string> shellAufrufe;

HINSTANCE WINAPI ShellMerken(HWND fenster, const char* verb, const char* datei,
                             const char* parameter, const char* verzeichnis, int anzeige) {
  EXPECT_EQ(fenster, nullptr);
  // A null parameter gets a text of its own, so that it cannot pass for the empty one that is
  // expected.
  shellAufrufe.insert(shellAufrufe.end(), {verb, datei, parameter ? parameter : "(null)",
                                           verzeichnis, std::to_string(anzeige)});
  return nullptr;  // a failure, which must not change the result
}

// From this many allocations on, Korvex's heap is empty. Negative: never.
int heapReicht = -1;
// Set once an allocation has been refused, which tells the sweep below whether the call met the
// empty heap.
bool heapErschoepft = false;

// Counts down to 0 and stays there: with heapReicht at 3, two allocations succeed, and the third
// and all later ones fail.
void* KnappAnfordern(std::size_t groesse) {
  if (heapReicht > 0) --heapReicht;
  if (heapReicht != 0) return std::malloc(groesse);
  heapErschoepft = true;
  return nullptr;
}

class Korvex : public Installation {
 protected:
  void SetUp() override {
    // A fatal failure in the base only leaves the base's own SetUp, so it has to be passed on
    // here.
    ASSERT_NO_FATAL_FAILURE(Installation::SetUp());
    Ablegen("korvex.dll", "korvex.dll");
    Ablegen("ericapi.dll", "ericapi.dll");
    ASSERT_EQ(GetModuleHandleA("korvex.dll"), nullptr) << "Korvex is loaded on first use";
    // The first call through the front loads Korvex and, with it, ericapi.dll. The lookups and the
    // redirection below need both modules.
    ASSERT_EQ(Starten(), 1);
    const auto holen =
        ExportHolen<standin::Zustand*()>(GetModuleHandleA("ericapi.dll"), "StandinZustandHolen");
    ASSERT_NE(holen, nullptr);
    eric = holen();
    ImportUmleiten(GetModuleHandleA("korvex.dll"), "ShellExecuteA", ShellMerken);
  }

  void TearDown() override {
    // TearDown also runs after a SetUp that broke off before ERiC's state was found.
    if (!eric) return;
    EXPECT_EQ(eric->MaengelErmitteln(), std::vector<string>());
  }

  int Starten() const {
    // The order is host, port, user, password, authentication scheme, log folder and plugin
    // folder.
    return Export<decltype(ERiCEinstellungenSetzen)>(7)("proxy", "8080", "", "", "NTLM", "log",
                                                        "plugins");
  }

  int Senden() { return Senden("<Elster>\n\xC3\xA4\r\n</Elster>", ordner); }

  int Senden(const string& dokument, const string& verzeichnis) {
    return Export<decltype(ElsterXMLVersenden)>(6)(
        "Verfahren", "Art", "Art_1", "9.9", 0, 1, meldung.Zeiger(), dokument.c_str(),
        verzeichnis.c_str(), "firma.pfx", pin, &datenXmlFlag);
  }

  int Melden(const string& daten, const char* zertifikat = "firma.pfx") {
    return Export<decltype(XMLErzeugenUndVersenden)>(5)(1, 1, meldung.Zeiger(), daten.c_str(),
                                                        ordner.c_str(), zertifikat, pin);
  }

  // The buffer may still hold the message of an earlier declaration, so it is emptied first.
  int BilanzSenden() {
    *meldung.Zeiger() = '\0';
    return Export<decltype(EBilanzVersenden)>(9)("9198", "Firma", "9.9", 1, 1, meldung.Zeiger(),
                                                 KleineBilanz.c_str(), ordner.c_str(), "firma.pfx",
                                                 pin, &datenXmlFlag);
  }

  string DatenXml() const { return DateiLesen(ordner + "\\Daten.xml"); }

  // Checks a declaration that went through, and starts ERiC for the next.
  void AbgabePruefen(int code, const string& version, const string& auszug) {
    EXPECT_EQ(code, 0);
    // Argument 1, counted from 0, is the version of the data type.
    EXPECT_EQ(eric->ArgumentLesen("EricBearbeiteVorgang", 1), version);
    EXPECT_NE(DatenXml().find(auszug), string::npos) << DatenXml();
    // Each declaration ends ERiC, so the next one would find it stopped without a new start.
    EXPECT_FALSE(eric->initialisiert);
    EXPECT_EQ(Starten(), 1);
  }

  standin::Zustand* eric = nullptr;
  const char* pin = "geheim";
  Hostpuffer meldung{ELSTER_EBILANZ_MELDUNG_BYTES};
  // Becomes 1 when the copy in Daten.xml was written.
  ElsterFlag datenXmlFlag = 0;
};

TEST_F(Korvex, SendsAReadyDocument) {
  EXPECT_EQ(eric->ArgumentLesen("EricInitialisiere", 0), "plugins");
  EXPECT_EQ(eric->ArgumentLesen("EricEinstellungSetzen", 1), "NTLM");

  EXPECT_EQ(Senden(), 0);
  EXPECT_EQ(meldung.Geschrieben(), "");
  EXPECT_EQ(shellAufrufe, (std::vector<string>{"open", "ElsterPrint_1.pdf", "", ordner, "5"}));
  // Argument 4 is the Kryptoblock, shown field by field: version 3, handle 41 and the PIN.
  EXPECT_EQ(eric->ArgumentLesen("EricBearbeiteVorgang", 4),
            "3 41 " + standin::GeheimnisBenennen(pin));
  EXPECT_TRUE(DateiLesen(ordner + "\\ElsterPrint_1.pdf").starts_with("%PDF"));
  // The copy is written in text mode, which puts a CR before each LF. The LF alone becomes CR LF,
  // and the CR LF becomes CR CR LF.
  EXPECT_EQ(DatenXml(),
            "<Elster><TransferHeader><Testmerker>700000004</Testmerker></TransferHeader>"
            "\r\n\xC3\xA4\r\r\n</Elster>");
  EXPECT_EQ(datenXmlFlag, 1);
}

// A short text fails only when the runtime's buffer is flushed, a long one in writing.
TEST_F(Korvex, ClaimsNoCopyOnAFullDisk) {
  // Opening with ios::in creates nothing, so this fails if the file has not been prepared.
  ASSERT_TRUE(std::ofstream("voll\\Daten.xml", std::ios::in)) << "job.sh links it to /dev/full";
  for (const std::size_t laenge : {10U, 2000U, 100000U}) {
    SCOPED_TRACE(laenge);
    datenXmlFlag = 0;
    // The send itself succeeds. A copy that cannot be written shows only in the flag, not in the
    // result or the message.
    EXPECT_EQ(Senden(string(laenge, 'x'), "voll"), 0);
    EXPECT_EQ(datenXmlFlag, 0);
    EXPECT_EQ(meldung.Geschrieben(), "");
  }
}

TEST_F(Korvex, ReportsAFailedRuleCheck) {
  eric->vorgaben["EricHoleFehlerText"] = {0,
                                          {"Pr\xC3\xBC"
                                           "fung"}};
  eric->vorgaben["EricBearbeiteVorgang"] = {
      610001002, {"<Feldidentifikator>Kz83</Feldidentifikator></FehlerRegelpruefung>"}};
  EXPECT_EQ(Senden(), 610001002);
  string erwartet =
      "Pr\xC3\xBC"
      "fung\r\n|Kz83|||||||| [Fehlercode: 610001002]";
  // The comparison covers 3000 bytes: behind the text the buffer is filled with zeros.
  erwartet.resize(3000);
  EXPECT_EQ(meldung.Geschrieben(), erwartet);
  // A rejected document opens no PDF, but its copy is still written.
  EXPECT_TRUE(shellAufrufe.empty());
  EXPECT_TRUE(DatenXml().starts_with("<Elster><TransferHeader>"));
}

TEST_F(Korvex, ConvertsATaxNumber) {
  Hostpuffer nummer(ELSTER_STEUERNUMMER_ZEICHEN);
  const auto ermitteln = Export<decltype(ElsterSteuernummerErmitteln)>(8);
  EXPECT_EQ(ermitteln("2", "198/113/10010", nummer.Zeiger(), meldung.Zeiger()), 1);
  // 198/113/10010 becomes 9198, 0, 113 and 10010 in a row. Exactly these thirteen digits are
  // written, with no zero behind them.
  EXPECT_EQ(nummer.Geschrieben(), "9198011310010");
  EXPECT_EQ(meldung.Geschrieben(), "");
}

TEST_F(Korvex, FilesAllThreeKindsInARow) {
  AbgabePruefen(Melden(KleineUStVA), "UStVA_2026",
                "Müller &amp; Partner KG</Kz09><Kz500>2</Kz500><Kz500_Begruendung>Eine ab");
  // The empty certificate name brings the hint. The ZM's own CR LF gains a second CR in the
  // text-mode copy.
  AbgabePruefen(Melden(KleineZM, ""), "ZMDO", "<knre>ATU12345678</knre>\r\r\n");
  EXPECT_EQ(meldung.Text(), ZertifikatHinweis);
  AbgabePruefen(BilanzSenden(), "Bilanz_6.7", "<Nutzdaten>" + KleineBilanz + "</Nutzdaten>");
  // The count runs on across the restarts in between.
  EXPECT_EQ(eric->angenommen, 3);
  EXPECT_TRUE(shellAufrufe.empty());
}

// Unlike the native sweep, this one also starves the C++ runtime that is linked into the DLL.
TEST_F(Korvex, SurvivesAnEmptyHeap) {
  // Each round grants one more allocation than the last, until a call gets through without a
  // refusal. Every point of failure is thus met once.
  ImportUmleiten(GetModuleHandleA("korvex.dll"), "malloc", KnappAnfordern);
  const std::function<int()> aufrufe[] = {[&] { return Melden(KleineUStVA); },
                                          [&] { return Melden(KleineZM); },
                                          [&] { return BilanzSenden(); }, [&] { return Senden(); }};
  for (const auto& aufruf : aufrufe) {
    int n = 0;
    do {
      // Started while the heap is still full, so that only the allocations of the call itself are
      // counted.
      ASSERT_EQ(Starten(), 1);
      eric->angenommen = 0;
      heapErschoepft = false;
      heapReicht = ++n;
      const int code = aufruf();
      // Lifted before the assertions, so that nothing after the call runs short.
      heapReicht = -1;
      ASSERT_EQ(code, heapErschoepft ? ELSTER_FEHLER_SPEICHER : 0) << n;
      // Running out of memory must never be reported for a declaration that was already accepted.
      ASSERT_EQ(eric->angenommen, code == 0 ? 1 : 0) << n;
    } while (heapErschoepft);
    // In round 1 the very first allocation fails. Ending there would mean that the redirected
    // malloc was never called.
    EXPECT_GT(n, 1);
  }
}

}  // namespace
