// A small host. It reads its samples from "daten" and sends them as test cases, each with a working
// directory of its own. It prints in code page 1252, as the module's messages are.
#include <windows.h>

#include <bit>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "elster.h"

namespace {

constexpr ElsterFlag OhneAnzeige = 1;
constexpr ElsterFlag Testfall = 1;

HMODULE modul;

// The export of that name, with the type that the header declares.
#define ELSTER(name) \
  std::bit_cast<decltype(&(name))>(GetProcAddress(modul, MAKEINTRESOURCEA(ELSTER_ORDINAL_##name)))

std::string DateiLesen(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream("daten/" + name, std::ios::binary).rdbuf();
  return text.str();
}

// The full path, or an empty text after a failure. The module takes paths in the ANSI code page,
// so std::filesystem::path::string() will not do: with MinGW it is UTF-8.
std::string VerzeichnisAnlegen(const std::string& name) {
  char pfad[MAX_PATH] = {};
  const DWORD laenge = GetFullPathNameA(name.c_str(), MAX_PATH, pfad, nullptr);
  if (laenge > 0 && laenge < MAX_PATH &&
      (CreateDirectoryA(pfad, nullptr) != 0 || GetLastError() == ERROR_ALREADY_EXISTS)) {
    return pfad;
  }
  std::cout << name << ": the working directory cannot be created.\n";
  return "";
}

// Needed before every declaration, because each one ends ERiC. No proxy here.
bool ERiCStarten() {
  if (ELSTER(ERiCEinstellungenSetzen)("", "", "", "", "", ".", ".") != 0) return true;
  std::cout << "ERiC did not start.\n";
  return false;
}

bool Berichten(const std::string& name, int32_t code, const char* meldung) {
  if (code == ELSTER_OK) {
    std::cout << name << ": accepted as a test case\n";
  } else {
    std::cout << name << ": failed with code " << code << "\n" << meldung << "\n";
  }
  return code == ELSTER_OK;
}

bool SteuernummerZeigen(const char* land, const char* gedruckt) {
  char nummer[ELSTER_STEUERNUMMER_ZEICHEN + 1] = {};  // the export writes no terminator
  char fehlertext[ELSTER_MELDUNG_BYTES] = {};
  if (!ERiCStarten()) return false;
  const bool ok = ELSTER(ElsterSteuernummerErmitteln)(land, gedruckt, nummer, fehlertext) != 0;
  std::cout << "Tax number " << gedruckt << ": " << (ok ? nummer : fehlertext) << "\n";
  return ok;
}

bool Melden(const std::string& name, const std::string& datentext, const char* zertifikat,
            const char* pin) {
  char meldung[ELSTER_MELDUNG_BYTES] = {};
  const std::string verzeichnis = VerzeichnisAnlegen(name);
  if (verzeichnis.empty() || !ERiCStarten()) return false;
  const int32_t code = ELSTER(XMLErzeugenUndVersenden)(
      OhneAnzeige, Testfall, meldung, datentext.c_str(), verzeichnis.c_str(), zertifikat, pin);
  return Berichten(name, code, meldung);
}

bool BilanzSenden(const std::string& xbrl, const char* zertifikat, const char* pin) {
  char meldung[ELSTER_EBILANZ_MELDUNG_BYTES] = {};
  ElsterFlag datenXmlGeschrieben = 0;  // the export sets it, but never clears it
  const std::string verzeichnis = VerzeichnisAnlegen("ebilanz");
  if (verzeichnis.empty() || !ERiCStarten()) return false;
  const int32_t code = ELSTER(EBilanzVersenden)(
      "9198", "Beispiel GmbH", "2026.1", OhneAnzeige, Testfall, meldung, xbrl.c_str(),
      verzeichnis.c_str(), zertifikat, pin, &datenXmlGeschrieben);
  if (!Berichten("ebilanz", code, meldung)) return false;
  // The declaration is filed with or without its copy, so a missing one is no reason to send again.
  std::cout << (datenXmlGeschrieben != 0
                    ? "ebilanz: its copy is in Daten.xml\n"
                    : "ebilanz: Daten.xml was NOT written, do not archive it\n");
  return true;
}

}  // namespace

int main() {
  SetConsoleOutputCP(1252);
  modul = LoadLibraryA("ELSTER.dll");
  if (!modul) {
    std::cout << "ELSTER.dll was not found.\n";
    return 1;
  }

  // A real host asks its user for these two. The stand-in for ERiC takes any.
  const char* zertifikat = "beispiel.pfx";
  const char* pin = "";

  const std::string ustva = DateiLesen("ustva.txt");
  if (!SteuernummerZeigen("2", "198/113/10010") || !Melden("ustva", ustva, zertifikat, pin) ||
      !Melden("zm", DateiLesen("zm.txt"), zertifikat, pin) ||
      !BilanzSenden(DateiLesen("ebilanz.xml"), zertifikat, pin)) {
    return 1;
  }

  std::cout << "\nNow a mistake on purpose: the UStVA without its year.\n";
  return Melden("ustva-ohne-jahr", "Meldejahr:\r\n" + ustva, zertifikat, pin) ? 1 : 0;
}
