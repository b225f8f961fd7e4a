#pragma once
// Scientific pitch names ("A4" = 440 Hz, "C#3", "Eb5") to equal-tempered frequencies.
#include <optional>
#include <string_view>

namespace ink::tools {

// The frequency in Hz, or nullopt when the text is not a note name (octaves -1..9).
std::optional<double> noteFrequency(std::string_view name);

}  // namespace ink::tools
