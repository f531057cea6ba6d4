// From the tax number as printed to the 13-digit ELSTER tax number.
#pragma once

#include <string>
#include <string_view>

#include "meldungspuffer.h"

namespace korvex {

// The Bundesfinanzamt number, at most 4 characters. Empty where no rule fits; ERiC then decides.
std::string BufaNummerErmitteln(std::string_view land, std::string_view steuernummer);

// Copies ERiC's answer to the output without a terminator, or writes the error text. Returns
// ERiC's code.
int ElsterSteuernummerErmitteln(std::string_view land, const char* steuernummer,
                                char* elsterSteuernummer, Meldungspuffer& fehlertext);

}  // namespace korvex
