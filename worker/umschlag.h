// The ELSTER envelope around every declaration.
#pragma once

#include <string>
#include <string_view>

#include "xmltext.h"

namespace korvex {

struct Umschlag {
  std::string_view ticket;
  std::string_view empfaengerArt;
  std::string_view empfaenger;
  std::string_view produktversion;
  std::string_view datenlieferant;
  Zeilenende zeilenende;
};

// The whole document, in Latin-1. The payload is finished XML and goes in as it is.
std::string UmschlagErzeugen(const Umschlag& umschlag, std::string_view nutzdatenXml);

}  // namespace korvex
