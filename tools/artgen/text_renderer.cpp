/*
 * Turns UTF-8 text into glyph coverage through FreeType. Drawing decodes the string, splits it at
 * newlines, measures each line to find where its pen starts, then stamps the rendered glyphs into
 * the mask. Measuring and drawing repeat the same kerning and advance steps, so a change to one
 * must be made in the other or alignment drifts. Both change the face's size and glyph slot
 * although they are const, so one Font must not be used from two threads at once.
 */
#include "tools/artgen/text_renderer.hpp"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ink::tools {

// The face must go before the library that made it. The null checks cover a constructor that
// throws halfway: the handles are already built by then, and their destructor still runs.
struct Font::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Handles() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

std::vector<std::u32string> splitLines(const std::u32string& text) {
  // Starting with one empty line means the result is never empty, and a text ending in a newline
  // yields a last empty line.
  std::vector<std::u32string> lines(1);
  for (char32_t c : text) {
    if (c == U'\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of bytes that follow: 0xE2 >> 4 is 14, so two. A
    // stray continuation byte gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, leaving 2; the next two
    // bytes bring it to 130 and then 8364, U+20AC.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out += ok ? cp : U'\uFFFD';
    // A broken sequence advances by one byte only, so a valid character right after a bad lead
    // byte is still read.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

Font::Font(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles_->library) != 0) throw std::runtime_error("FreeType would not start");
  if (FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face) != 0)
    throw std::runtime_error(file.string() + ": cannot open the font");
}

// Defined here because unique_ptr needs the complete Handles to delete it.
Font::~Font() = default;

double Font::lineWidth(const std::u32string& line, const TextSpec& spec) const {
  FT_Face face = handles_->face;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(spec.size)));
  double width = 0;
  FT_UInt previous = 0;
  for (char32_t c : line) {
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    // Glyph 0 means the font lacks the character, so it takes no kerning. FreeType gives distances
    // in 64ths of a pixel: -96 is -1.5 pixels.
    if (previous && glyph && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
      width += kern.x / 64.0;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x / 64.0 + spec.letterSpacing;
    previous = glyph;
  }
  // Spacing counts only between glyphs: three glyphs at spacing 2 add 6, and 2 comes off again. An
  // empty line would otherwise come out as minus the spacing.
  return line.empty() ? 0 : width - spec.letterSpacing;
}

void Font::draw(Mask& mask, const TextSpec& spec) const {
  FT_Face face = handles_->face;
  const auto lines = splitLines(decodeUtf8(spec.text));
  for (size_t n = 0; n < lines.size(); ++n) {
    // Needed for left-aligned text too, since this call also sets the face's pixel size for the
    // glyphs loaded below.
    const double width = lineWidth(lines[n], spec);
    double pen = spec.x - (spec.align == TextAlign::Center ? width / 2 : spec.align == TextAlign::Right ? width : 0);
    const double baseline = spec.y + static_cast<double>(n) * spec.size * spec.lineHeight;
    FT_UInt previous = 0;
    for (char32_t c : lines[n]) {
      const FT_UInt glyph = FT_Get_Char_Index(face, c);
      if (previous && glyph && FT_HAS_KERNING(face)) {
        FT_Vector kern;
        FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
        pen += kern.x / 64.0;
      }
      previous = glyph;
      if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot slot = face->glyph;
      const FT_Bitmap& bmp = slot->bitmap;
      // Only the glyph's position is rounded; the pen keeps its fraction, so rounding errors do
      // not add up along the line.
      const int left = static_cast<int>(std::lround(pen)) + slot->bitmap_left;
      // bitmap_top counts upward from the baseline while mask rows count downward, hence the
      // subtraction.
      const int top = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
      for (unsigned row = 0; row < bmp.rows; ++row)
        for (unsigned col = 0; col < bmp.width; ++col) {
          // Rows are pitch bytes apart, which can be more than the bitmap's width.
          const unsigned char v = bmp.buffer[static_cast<int>(row) * bmp.pitch + static_cast<int>(col)];
          if (v) mask.cover(left + static_cast<int>(col), top + static_cast<int>(row), v / 255.0f);
        }
      pen += slot->advance.x / 64.0 + spec.letterSpacing;
    }
  }
}

}  // namespace ink::tools
