#pragma once
// The C++ header a text table becomes: a struct of `static constexpr const char*` texts and `std::array`s of them,
// so game code uses the words like any other constant while they stay written once, in the table.
#include <string>
#include <string_view>

#include "tools/textgen/text_table.hpp"

namespace ink::tools {

// `source` names the table in the header's first line (relative to the project, for stable output).
std::string constantsHeader(const TextTable& table, std::string_view source);
// `text` as a C++ string literal; a long text is split into adjacent literals after each line break.
std::string cppStringLiteral(std::string_view text, std::string_view indent);

}  // namespace ink::tools
