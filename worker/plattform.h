// All that Korvex asks of Windows.
#pragma once

namespace korvex {

// Opens the file with the user's viewer. A failure goes unreported.
void DateiAnzeigen(const char* datei, const char* verzeichnis);

}  // namespace korvex
