/*
 * Turns UTF-8 text into a flat list of code points, each carrying its own size, colour, bold and
 * italic. parse() resets the styles, then steps through the bytes: a recognised tag changes the
 * styles through readTag(), and other text is decoded and stamped with the current ones. No style
 * carries over between calls, so a parser can be reused.
 */
#include "engine/ui/rich_text.hpp"

#include <charconv>

namespace ink::ui {

// Needs i < text.size(). The lead byte gives the number of continuation bytes: E2 82 AC has two,
// so the value goes 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 0x20AC. A malformed sequence
// advances one byte only, so decoding resumes right after it.
uint32_t decodeUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

namespace {
// The whole string must be a number, so "12px" and negative values fail and their tag stays as
// text.
bool parseNumber(std::string_view s, float& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0.0f;
}
bool parseHexColor(std::string_view s, glm::vec4& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  float c[4] = {1, 1, 1, 1};
  // Two digits per channel: #FF8000 gives 1, 128/255 and 0, and alpha keeps its 1 when only six
  // digits are given.
  for (size_t k = 0; k + 1 < s.size(); k += 2) {
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(s.data() + 1 + k, s.data() + 3 + k, v, 16);
    if (ec != std::errc() || end != s.data() + 3 + k) return false;
    c[k / 2] = static_cast<float>(v) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}
}  // namespace

bool RichTextParser::readTag(std::string_view tag, float baseSize) {
  if (tag == "b") return ++bold_, true;
  if (tag == "i") return ++italic_, true;
  if (tag == "/b") return bold_ > 0 ? (--bold_, true) : false;
  if (tag == "/i") return italic_ > 0 ? (--italic_, true) : false;
  // The base entry is never popped, so back() stays valid in parse(); a closing tag with nothing
  // open is kept as text.
  if (tag == "/size") return sizes_.size() > 1 ? (sizes_.pop_back(), true) : false;
  if (tag == "/color") return colors_.size() > 1 ? (colors_.pop_back(), true) : false;
  if (tag.starts_with("size=")) {
    std::string_view value = tag.substr(5);
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float n = 0;
    if (!parseNumber(value, n)) return false;
    // A percentage is of the base size, not the enclosing one: 50% of 24 is 12 even inside a size
    // of 40.
    sizes_.push_back(percent ? baseSize * n / 100.0f : n);
    return true;
  }
  if (tag.starts_with("color=")) {
    glm::vec4 c;
    if (!parseHexColor(tag.substr(6), c)) return false;
    colors_.push_back(c);
    return true;
  }
  return false;
}

void RichTextParser::parse(std::string_view text, bool rich, float baseSize, const glm::vec4& baseColor,
                           std::vector<StyledChar>& out) {
  out.clear();
  sizes_.assign(1, baseSize);
  colors_.assign(1, baseColor);
  bold_ = italic_ = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r') {
      ++i;
      continue;
    }
    if (rich && text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      const size_t nextOpen = text.find('<', i + 1);
      // Another '<' before the '>' makes this one plain text. npos is the largest value, so having
      // no later '<' passes the test.
      if (close != std::string_view::npos && close < nextOpen && readTag(text.substr(i + 1, close - i - 1), baseSize)) {
        i = close + 1;
        continue;
      }
    }
    const uint32_t cp = decodeUtf8(text, i);
    out.push_back({cp, sizes_.back(), colors_.back(), bold_ > 0, italic_ > 0});
  }
}

}  // namespace ink::ui
