/*
 * Starts ERiC once, applies the proxy settings and ends it again. One flag, shared by start and
 * end, makes repeated calls of either harmless.
 */
#include "eric.h"

namespace korvex {
namespace {

bool ERiCInitialisiert = false;

bool IstBereit(int code) {
  return code == EricOk || code == EricSchonBereit;
}

int ERiCInitialisieren(const char* pluginVerzeichnis, const char* logVerzeichnis) {
  if (ERiCInitialisiert) return EricOk;
  const int code = EricInitialisiere(pluginVerzeichnis, logVerzeichnis);
  // An ERiC that reports it was ready already counts as running too, so ERiCBeenden will end it.
  ERiCInitialisiert = IstBereit(code);
  return code;
}

bool Setzen(const char* name, const char* wert) {
  return EricEinstellungSetzen(name, wert) == EricOk;
}

}  // namespace

bool ERiCEinstellungenSetzen(const Proxy& proxy, const char* logVerzeichnis,
                             const char* pluginVerzeichnis) {
  // The chain stops at the first failure. An empty authentication scheme is skipped and counts as
  // success.
  return IstBereit(ERiCInitialisieren(pluginVerzeichnis, logVerzeichnis)) &&
         Setzen("http.proxy_host", proxy.host) && Setzen("http.proxy_port", proxy.port) &&
         Setzen("http.proxy_username", proxy.benutzer) &&
         Setzen("http.proxy_password", proxy.passwort) &&
         (*proxy.authSchema == '\0' || Setzen("http.proxy_auth", proxy.authSchema));
}

void ERiCBeenden() {
  if (!ERiCInitialisiert) return;
  ERiCInitialisiert = false;
  EricBeende();
}

const char* PufferLesen(EricPuffer puffer) {
  const char* text = puffer ? EricRueckgabepufferInhalt(puffer) : nullptr;
  return text ? text : "";
}

}  // namespace korvex
