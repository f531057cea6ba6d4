#pragma once

#include <string>
#include <string_view>

namespace korvex {

// Takes every byte as the character of the same number, 0x80 to 0x9F included.
std::string Latin1NachUtf8(std::string_view text);

}  // namespace korvex
