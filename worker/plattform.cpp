#include "plattform.h"

#include <cxxabi.h>
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instanz*/, DWORD /*grund*/, LPVOID /*reserviert*/) {
  return TRUE;
}

void korvex::DateiAnzeigen(const char* datei, const char* verzeichnis) {
  ShellExecuteA(nullptr, "open", datei, "", verzeichnis, SW_SHOW);
}

// MinGW's runtime allocates a thread's exception state at that thread's first throw, and aborts the
// process if it cannot: just when std::bad_alloc is thrown. These two functions of the C++ ABI
// replace it with one static state. One is enough, as calls never overlap and no exception outlives
// its call.
namespace __cxxabiv1 {

struct __cxa_eh_globals {
  void* gefangen;
  unsigned int ungefangen;
};

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
  static __cxa_eh_globals zustand;
  return &zustand;
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
  return __cxa_get_globals();
}

}  // namespace __cxxabiv1
