#pragma once
// Text from files and decoders (a parser's "last read" bytes, a name inside a damaged file) made safe to print:
// control characters and bytes that are not UTF-8 become \xNN, and very long text is cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace ink {

std::string printable(std::string_view text, std::size_t maxBytes = 400);

}  // namespace ink
