/*
 * Parses JSON text under a nesting limit and converts its numbers with range checks. parseJson
 * first scans the raw text for depth, then runs nlohmann's SAX parser with a DocumentBuilder that
 * fills the result and throws on the first error. The file reader and the non-throwing variant
 * both go through parseJson, so the same limit covers them.
 */
#include "engine/io/json_text.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/io/atomic_file.hpp"
#include "engine/log/printable.hpp"

namespace ink {

namespace {
// Nesting of arrays and objects outside string literals.
bool nestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" doesn't end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Depth 1000 passes and 1001 is refused.
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      // Stray closers can take the count below zero; the parser then rejects that text itself.
      --depth;
    }
  }
  return false;
}

// The parser nlohmann's parse() uses, but every error says where it is (a number overflow otherwise does not).
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  DocumentBuilder(nlohmann::json& result, std::string_view text) : json_sax_dom_parser(result), text_(text) {}

  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& error) {
    std::string what = printable(error.what());
    // Messages that already give a line are left as they are, so the position isn't stated twice.
    if (what.find(" at line ") == std::string::npos) what += " at " + lineAndColumn(position);
    throw std::runtime_error(what);
  }

 private:
  std::string lineAndColumn(std::size_t position) const {
    const std::string_view before = text_.substr(0, std::min(position, text_.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t newline = before.rfind('\n');
    const std::size_t column = newline == std::string_view::npos ? before.size() : before.size() - newline - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

  std::string_view text_;
};
}  // namespace

nlohmann::json parseJson(std::string_view text) {
  // Has to come before parsing, so that no overly deep value is ever built.
  if (nestsTooDeeply(text))
    throw std::runtime_error("values nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  nlohmann::json result;
  DocumentBuilder builder(result, text);
  // The returned bool can be ignored because parse_error throws instead of returning false.
  nlohmann::json::sax_parse(text, &builder);
  return result;
}

nlohmann::json parseJsonOrDiscarded(std::string_view text) {
  try {
    return parseJson(text);
  } catch (const std::exception&) {
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}

float finiteFloatOf(const nlohmann::json& j, std::string_view what) {
  if (!j.is_number()) throw std::runtime_error(std::string(what) + " must be a number");
  const double v = j.get<double>();
  // Written as a negated <= so that NaN fails too. A value such as 1e39 exceeds the float maximum
  // and is refused before the cast, which would be undefined.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw std::runtime_error(std::string(what) + " is out of range");
  return static_cast<float>(v);
}

int intOf(const nlohmann::json& j, std::string_view what) {
  constexpr double kLo = std::numeric_limits<int>::min(), kHi = std::numeric_limits<int>::max();
  // NaN stands in for a non-number and fails the range test below, so one error covers every case.
  const double v = j.is_number() ? j.get<double>() : std::nan("");
  if (!(v >= kLo && v <= kHi) || v != std::trunc(v))
    throw std::runtime_error(std::string(what) + " must be a whole number from " + std::to_string(INT_MIN) + " to " +
                             std::to_string(INT_MAX));
  // A float without a fraction is accepted: 3.0 gives 3, while 3.5 throws.
  return j.is_number_integer() ? static_cast<int>(j.get<int64_t>()) : static_cast<int>(v);
}

nlohmann::json readJson(const std::filesystem::path& file) {
  const auto text = readWholeFile(file);
  // An empty file does not end up here: it reads as an empty string and fails in parseJson.
  if (!text) throw std::runtime_error("cannot be read");
  return parseJson(*text);
}

}  // namespace ink
