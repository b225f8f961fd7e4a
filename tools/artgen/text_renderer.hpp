#pragma once
// Text lines rasterised with FreeType into a coverage mask.
#include <filesystem>
#include <memory>
#include <string>

#include "tools/artgen/canvas.hpp"

namespace ink::tools {

enum class TextAlign { Left, Center, Right };

struct TextSpec {
  std::string text;  // "\n" starts a new line
  std::filesystem::path font;
  double size = 32;  // pixels per em
  double x = 0, y = 0;  // the first line's baseline at x (its left, centre or right end by `align`)
  TextAlign align = TextAlign::Left;
  double letterSpacing = 0;  // extra pixels after each glyph
  double lineHeight = 1.25;  // in ems
};

// One FreeType library and face; throws std::runtime_error when the font cannot be opened.
class Font {
 public:
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  void draw(Mask& mask, const TextSpec& spec) const;
  // Width of one line in pixels at the spec's size and spacing.
  double lineWidth(const std::u32string& line, const TextSpec& spec) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace ink::tools
