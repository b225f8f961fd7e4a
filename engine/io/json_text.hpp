#pragma once
// JSON from files and the network, read with one limit: values nested deeper than kMaxJsonDepth are refused,
// because copying, comparing or printing such a value recurses once per level and would overflow the stack.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ink {

inline constexpr int kMaxJsonDepth = 1000;

// Throws std::runtime_error with a printable reason on malformed or too deeply nested text.
nlohmann::json parseJson(std::string_view text);
// The same, but a discarded value (is_discarded()) instead of an exception.
nlohmann::json parseJsonOrDiscarded(std::string_view text);
// A number of such a file as a finite float or as an int (whole, within range); throws std::runtime_error naming
// `what` otherwise. Plain nlohmann conversions of out-of-range numbers are undefined behaviour.
float finiteFloatOf(const nlohmann::json& j, std::string_view what);
int intOf(const nlohmann::json& j, std::string_view what);

// The file's JSON; throws std::runtime_error when it cannot be read or parsed (the reason names no path).
nlohmann::json readJson(const std::filesystem::path& file);

}  // namespace ink
