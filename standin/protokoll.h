#pragma once

namespace standin {

// Writes a one-page PDF which says that nothing was transmitted.
void ProtokollDrucken(const char* pfad);

}  // namespace standin
