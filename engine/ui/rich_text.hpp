#pragma once
// Decodes UTF-8 text into styled code points, reading the rich-text tags <b>, <i>, <size=N>, <size=N%> (of the base
// size) and <color=#RRGGBB[AA]> with their closing tags. Anything that is not a well-formed tag is kept as text.
// "\r" is dropped, so "\r\n" is one line break.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace ink::ui {

struct StyledChar {
  uint32_t codepoint = 0;
  float size = 0.0f;
  glm::vec4 color{1.0f};
  bool bold = false;
  bool italic = false;
};

class RichTextParser {
 public:
  // Replaces `out` with the characters of `text`; tags are read only when `rich`.
  void parse(std::string_view text, bool rich, float baseSize, const glm::vec4& baseColor,
             std::vector<StyledChar>& out);

 private:
  bool readTag(std::string_view tag, float baseSize);
  std::vector<float> sizes_;
  std::vector<glm::vec4> colors_;
  int bold_ = 0;
  int italic_ = 0;
};

// The next code point of UTF-8 `text` from `i` (advanced past it); malformed bytes give U+FFFD.
uint32_t decodeUtf8(std::string_view text, size_t& i);

}  // namespace ink::ui
