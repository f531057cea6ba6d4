// The fixture installs DLLs into a folder of the test's own, and loads them as a host does.
// Korvex stays loaded until the process ends, so job.sh gives each test a process.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <bit>
#include <cstring>

#include "elster.h"
#include "hilfen.h"

using std::string;

template <typename Funktion>
Funktion* ExportHolen(HMODULE modul, const char* name) {
  return std::bit_cast<Funktion*>(GetProcAddress(modul, name));
}

// Points the module's import of that name at another function.
template <typename Funktion>
void ImportUmleiten(HMODULE modul, const string& name, Funktion* ersatz) {
  auto* basis = reinterpret_cast<char*>(modul);
  const auto* kopf = reinterpret_cast<IMAGE_NT_HEADERS*>(
      basis + reinterpret_cast<IMAGE_DOS_HEADER*>(basis)->e_lfanew);
  const auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(
      basis + kopf->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
  for (; dll->Name != 0; ++dll) {
    const auto* eintrag = reinterpret_cast<DWORD*>(basis + dll->OriginalFirstThunk);
    auto** platz = reinterpret_cast<Funktion**>(basis + dll->FirstThunk);
    for (; *eintrag != 0; ++eintrag, ++platz) {
      if (name != basis + *eintrag + offsetof(IMAGE_IMPORT_BY_NAME, Name)) continue;
      DWORD vorher = 0;
      ASSERT_TRUE(VirtualProtect(platz, sizeof(void*), PAGE_READWRITE, &vorher));
      *platz = ersatz;
      return;
    }
  }
  FAIL() << name << " is not imported";
}

// The full path, in the ANSI code page as the DLLs take it.
inline string PfadErmitteln(const char* name) {
  char pfad[MAX_PATH] = {};
  EXPECT_LT(GetFullPathNameA(name, MAX_PATH, pfad, nullptr), DWORD{MAX_PATH});
  return pfad;
}

class Installation : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetModuleHandleA("korvex.dll"), nullptr) << "run each test in a process of its own";
    ASSERT_TRUE(CreateDirectoryA(ordner.c_str(), nullptr));
    Ablegen("ELSTER.dll", "ELSTER.dll");
    front = LoadLibraryA((ordner + "\\ELSTER.dll").c_str());
    ASSERT_NE(front, nullptr);
  }

  // The DLLs wait in a folder that is on no search path.
  void Ablegen(const string& quelle, const string& name) const {
    EXPECT_TRUE(CopyFileA(("dlls\\" + quelle).c_str(), (ordner + "\\" + name).c_str(), TRUE));
  }

  template <typename Funktion>
  Funktion* Export(WORD ordinal) const {
    return ExportHolen<Funktion>(front, MAKEINTRESOURCEA(ordinal));
  }

  const string ordner =
      PfadErmitteln(testing::UnitTest::GetInstance()->current_test_info()->name());
  HMODULE front = nullptr;
};
