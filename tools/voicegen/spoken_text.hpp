#pragma once
// From the words a player reads to the words espeak-ng speaks.
#include <map>
#include <string>
#include <string_view>

namespace ink::tools {

// Drops a leading speaker tag on a line of its own ("PELLOR ASHGROVE:"), joins wrapped subtitle lines, keeps blank
// lines as paragraph pauses, and respells whole words from `pronounce` (for names espeak-ng would say wrong).
std::string spokenText(std::string_view words, const std::map<std::string, std::string>& pronounce);

}  // namespace ink::tools
