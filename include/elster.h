/* The ELSTER module of Tessaro Kontavo: the nine exports of ELSTER.dll and korvex.dll.
 *
 * Calling order
 *   Call from one thread at a time. ERiCEinstellungenSetzen starts ERiC. XMLErzeugenUndVersenden
 *   and EBilanzVersenden end it, with every result but ELSTER_DATENART_UNBEKANNT, so start it again
 *   after each of them. ElsterXMLVersenden and ElsterSteuernummerErmitteln need ERiC started and
 *   leave it running.
 *
 * Texts
 *   Every text is zero-terminated, never null, and Latin-1 unless said otherwise. The host owns
 *   every text and buffer; no pointer is kept beyond the call.
 *   A path is in Windows' ANSI code page, as GetFullPathNameA gives it.
 *
 * Messages
 *   The module's own messages are German, in code page 1252. ERiC's texts arrive byte for byte.
 *   A call may write every byte of its message buffer. Only the result says whether a declaration
 *   was sent: the buffer can hold a text after a success, too.
 *
 * Without Korvex
 *   If ELSTER.dll cannot load korvex.dll or ERiC, the exports that return a code write a message
 *   of at most 1263 bytes and return ELSTER_NICHT_VERFUEGBAR. ElsterSteuernummerErmitteln writes
 *   that message and returns 0. The three settings exports return 1, which leads the host on to
 *   the send and its message.
 */
#ifndef ELSTER_H
#define ELSTER_H

#include <stdint.h>

#ifdef _WIN32
#define ELSTER_AUFRUF __cdecl
#else
#define ELSTER_AUFRUF
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The build makes both DLLs' export tables from these rows. */
enum Ordinaltabelle {
  ELSTER_ORDINAL_UebermittlungPerElsterStarten = 1,
  ELSTER_ORDINAL_ProxyKonfigurieren = 2,
  ELSTER_ORDINAL_UebermittlungPerElsterMitPfadangabe = 3,
  ELSTER_ORDINAL_ProxyKonfigurierenMitAuthSchema = 4,
  ELSTER_ORDINAL_XMLErzeugenUndVersenden = 5,
  ELSTER_ORDINAL_ElsterXMLVersenden = 6,
  ELSTER_ORDINAL_ERiCEinstellungenSetzen = 7,
  ELSTER_ORDINAL_ElsterSteuernummerErmitteln = 8,
  ELSTER_ORDINAL_EBilanzVersenden = 9
};

/* Buffer sizes. The message sizes include the terminator. */
#define ELSTER_MELDUNG_BYTES 3000
#define ELSTER_EBILANZ_MELDUNG_BYTES 20000
#define ELSTER_STEUERNUMMER_ZEICHEN 13

/* Result codes. Any value not named here is ERiC's code for a failure. */
#define ELSTER_OK 0                            /* ERiC accepted the declaration */
#define ELSTER_NICHT_VERFUEGBAR 1              /* a legacy export, or Korvex is not loadable */
#define ELSTER_DATENART_UNBEKANNT (-1)         /* no message; ERiC is left as it was */
#define ELSTER_FEHLER_SPEICHER 31417001        /* memory ran out */
#define ELSTER_FEHLER_ZERTIFIKATSPFAD 31417002 /* the keystore path exceeds 999 characters */
#define ELSTER_FEHLER_MELDEJAHR 31417003       /* a UStVA's "Meldejahr" is no number */
#define ELSTER_FEHLER_ZMZEILE 31417004         /* "ZMZeile" is the text's very end; no message */
#define ELSTER_FEHLER_INTERN 31417005          /* any other failure inside Korvex */

/* 0 is not set; every other value is set. */
typedef uint8_t ElsterFlag;

/* 1 is success, 0 is failure. */
typedef uint8_t ElsterWahrheit;

/* Exports 1 and 3, legacy. They say that the host's program version is no longer compatible and
 * return ELSTER_NICHT_VERFUEGBAR; ERiC need not be started.
 *   meldung  ELSTER_MELDUNG_BYTES, of which Korvex writes 249. No other parameter is read. */
int32_t ELSTER_AUFRUF UebermittlungPerElsterStarten(ElsterFlag flag, char* meldung, uint32_t wert);
int32_t ELSTER_AUFRUF UebermittlungPerElsterMitPfadangabe(ElsterFlag flag, char* meldung,
                                                          uint32_t wert1, uint32_t wert2,
                                                          uint32_t wert3, uint32_t wert4);

/* Exports 2 and 4, legacy. They read nothing, do nothing and return 1. */
ElsterWahrheit ELSTER_AUFRUF ProxyKonfigurieren(uint32_t wert1, uint32_t wert2, uint32_t wert3,
                                                uint32_t wert4);
ElsterWahrheit ELSTER_AUFRUF ProxyKonfigurierenMitAuthSchema(uint32_t wert1, uint32_t wert2,
                                                             uint32_t wert3, uint32_t wert4,
                                                             uint32_t wert5);

/* Export 5. Builds a UStVA or a ZM, as the data text's "DatenArt" says, sends it and ends ERiC.
 * Returns a result code.
 *   ohneAnzeige         set: do not open the PDF protocol after a success
 *   testfall            set: send a test case, which files nothing
 *   meldung             ELSTER_MELDUNG_BYTES
 *   datentext           lines of key, colon, value and CR LF
 *   arbeitsverzeichnis  receives "Daten.xml" and "ElsterPrint_1.pdf"
 *   zertifikatspfad     if empty, ERiC is given the working directory instead, and the message
 *                       asks for a certificate whatever ERiC answers
 *   pin                 the certificate's PIN */
int32_t ELSTER_AUFRUF XMLErzeugenUndVersenden(ElsterFlag ohneAnzeige, ElsterFlag testfall,
                                              char* meldung, const char* datentext,
                                              const char* arbeitsverzeichnis,
                                              const char* zertifikatspfad, const char* pin);

/* Export 6. Sends a finished ELSTER document and leaves ERiC running. Returns a result code.
 *   verfahren            ERiC's name of the procedure, such as "ElsterAnmeldung"
 *   datenart             its data type, such as "UStVA"
 *   datenartVersion      that type's version, such as "UStVA_2026"
 *   produktversion       the host's version
 *   meldung              ELSTER_MELDUNG_BYTES; untouched after a success
 *   dokument             UTF-8, without TransferHeader; sent as it is
 *   zertifikatspfad      if empty, ERiC is given the working directory instead
 *   datenXmlGeschrieben  may be null; set to 1 once "Daten.xml" is written whole, never cleared
 * The two flags, the working directory and the PIN are those of export 5. */
int32_t ELSTER_AUFRUF ElsterXMLVersenden(const char* verfahren, const char* datenart,
                                         const char* datenartVersion, const char* produktversion,
                                         ElsterFlag ohneAnzeige, ElsterFlag testfall, char* meldung,
                                         const char* dokument, const char* arbeitsverzeichnis,
                                         const char* zertifikatspfad, const char* pin,
                                         ElsterFlag* datenXmlGeschrieben);

/* Export 7. Starts ERiC unless it is running, then sets the proxy. Returns 1, or 0 if either fails.
 * Empty proxy texts are set as empty, but an empty scheme is not set at all. The two directories
 * count only when this call starts ERiC. */
ElsterWahrheit ELSTER_AUFRUF ERiCEinstellungenSetzen(const char* proxyHost, const char* proxyPort,
                                                     const char* proxyBenutzer,
                                                     const char* proxyPasswort,
                                                     const char* proxyAuthSchema,
                                                     const char* logVerzeichnis,
                                                     const char* pluginVerzeichnis);

/* Export 8. Converts a tax number as printed on a tax notice, and leaves ERiC running. Returns 1 or
 * 0.
 *   land                "1" to "11" or "13" to "17"
 *   elsterSteuernummer  receives ERiC's answer, ELSTER_STEUERNUMMER_ZEICHEN digits, WITHOUT a
 *                       terminator: pass a zeroed buffer that is one byte longer
 *   fehlertext          ELSTER_MELDUNG_BYTES; untouched after a success or a negative ERiC code */
ElsterWahrheit ELSTER_AUFRUF ElsterSteuernummerErmitteln(const char* land, const char* steuernummer,
                                                         char* elsterSteuernummer,
                                                         char* fehlertext);

/* Export 9. Wraps an XBRL document in an ELSTER envelope, sends it and ends ERiC. Returns a result
 * code.
 *   empfaenger      the number of the receiving tax office
 *   datenlieferant  the name of whoever supplies the data
 *   meldung         ELSTER_EBILANZ_MELDUNG_BYTES; must hold a text on entry, an empty one will do
 *   xbrl            Latin-1, without an XML declaration; inserted unescaped
 * The other parameters are those of export 6. */
int32_t ELSTER_AUFRUF EBilanzVersenden(const char* empfaenger, const char* datenlieferant,
                                       const char* produktversion, ElsterFlag ohneAnzeige,
                                       ElsterFlag testfall, char* meldung, const char* xbrl,
                                       const char* arbeitsverzeichnis, const char* zertifikatspfad,
                                       const char* pin, ElsterFlag* datenXmlGeschrieben);

#ifdef __cplusplus
}
#endif

#endif
