// Exhausted memory: fails the first allocation of a call, then the second, and so on to the last.
#include <functional>
#include <new>

#include "host.h"

namespace {

struct Mangel {
  bool aktiv = false;
  bool dauerhaft = false;  // every later allocation fails as well
  int verbleibend = 0;
  bool eingetreten = false;
} mangel;

void* Anfordern(std::size_t groesse) {
  if (mangel.aktiv && (mangel.verbleibend-- == 0 || (mangel.dauerhaft && mangel.eingetreten))) {
    mangel.eingetreten = true;
    return nullptr;
  }
  return std::malloc(groesse);
}

class Speichermangel : public Host {
 protected:
  // Returns how many of the calls met a failed allocation.
  int Durchlaufen(bool beendetEric, const std::function<int()>& aufruf) {
    int getroffen = 0;
    // The second round also reaches what compiling the static pattern displaced in the first.
    for (const bool dauerhaft : {false, true}) {
      for (int n = 0; Versuchen({true, dauerhaft, n}, beendetEric, aufruf); ++n) ++getroffen;
    }
    std::cout << getroffen << " calls met a failed allocation\n";
    return getroffen;
  }

  bool Versuchen(Mangel plan, bool beendetEric, const std::function<int()>& aufruf) {
    SCOPED_TRACE(plan.verbleibend);
    NeuStarten();
    eric.vorgaben = vorgaben;
    eric.beobachter = [](bool drinnen) { mangel.aktiv = !drinnen; };
    *meldung.Zeiger() = '\0';

    mangel = plan;
    const int code = aufruf();
    mangel.aktiv = false;
    eric.beobachter = nullptr;

    EXPECT_EQ(code, mangel.eingetreten ? ELSTER_FEHLER_SPEICHER : ungestoert);
    EXPECT_EQ(eric.angenommen, code == 0 && sendet ? 1 : 0);
    EXPECT_EQ(meldung.Text().starts_with("Der Arbeitsspeicher"), mangel.eingetreten);
    EXPECT_EQ(eric.initialisiert, !beendetEric);
    EXPECT_THAT(eric.MaengelErmitteln(), IsEmpty());
    return mangel.eingetreten && !HasFailure();
  }

  // Once with an ERiC that accepts, once with one that refuses.
  void SendenPruefen(bool beendetEric, const std::function<int()>& aufruf) {
    ohneAnzeige = 0;
    EXPECT_GT(Durchlaufen(beendetEric, aufruf), 0);
    ungestoert = 610001002;
    vorgaben["EricBearbeiteVorgang"] = {
        ungestoert, {"<Text>TsaEBilanzNutzdatenTicket</Text></FehlerRegelpruefung>"}};
    EXPECT_GT(Durchlaufen(beendetEric, aufruf), 0);
  }

  std::map<string, standin::Antwort> vorgaben;
  int ungestoert = 0;
  bool sendet = true;
};

TEST_F(Speichermangel, UStVA) {
  SendenPruefen(true, [&] { return Melden(KleineUStVA); });
}

TEST_F(Speichermangel, ZM) {
  SendenPruefen(true, [&] { return Melden(KleineZM); });
}

TEST_F(Speichermangel, EBilanz) {
  SendenPruefen(true, [&] { return BilanzSenden(KleineBilanz); });
}

TEST_F(Speichermangel, ReadyDocument) {
  SendenPruefen(false, [&] {
    const int code = Senden("Art", KleineBilanz);
    return datenXmlFlag == 1 ? code : -1;  // the copy needs no memory
  });
}

TEST_F(Speichermangel, TaxNumber) {
  sendet = false;
  Hostpuffer nummer(ELSTER_STEUERNUMMER_ZEICHEN);
  Durchlaufen(false, [&] {
    const int ok = ElsterSteuernummerErmitteln("2", "198/113/10010 and more than a short string",
                                               nummer.Zeiger(), meldung.Zeiger());
    return ok == 1 ? 0 : ELSTER_FEHLER_SPEICHER;
  });
  EXPECT_EQ(nummer.Geschrieben(), "9198011310010");
}

}  // namespace

// The sanitizer brings its own version of every form, so every form in use is replaced.
void* operator new(std::size_t groesse) {
  if (void* block = Anfordern(groesse)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t groesse) {
  return operator new(groesse);
}
void* operator new(std::size_t groesse, const std::nothrow_t& /*tag*/) noexcept {
  return Anfordern(groesse);
}
void* operator new[](std::size_t groesse, const std::nothrow_t& /*tag*/) noexcept {
  return Anfordern(groesse);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t /*groesse*/) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t /*groesse*/) noexcept {
  std::free(block);
}
