#pragma once
// A TrueType/OpenType font read with FreeType, rasterising glyphs on demand into one coverage atlas per font.
#include <cstdint>
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/resources/asset.hpp"
#include "engine/ui/texture.hpp"

namespace ink {
class Resources;
}

namespace ink::ui {

struct GlyphInfo {
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  glm::vec2 size{0.0f};     // bitmap pixels
  glm::vec2 bearing{0.0f};  // pixels from the pen to the bitmap's left and top edges
  float advance = 0.0f;     // pixels
};

class Font : public Asset {
 public:
  // Throws std::runtime_error when the file is not a font.
  static std::shared_ptr<Font> fromFile(const std::filesystem::path& file);
  // DejaVu Sans from the system fonts, shared by every text without a font; null (logged once) when missing.
  static std::shared_ptr<Font> defaultFont();
  ~Font() override;

  // The glyph of a code point at a pixel size (bold is emboldened from the outline).
  const GlyphInfo& glyph(uint32_t codepoint, int pixelSize, bool bold);
  // Pixels to add to the pen between two code points at a pixel size (negative pulls them together).
  float kerning(uint32_t left, uint32_t right, int pixelSize);
  bool hasKerning() const { return hasKerning_; }
  // Line metrics as fractions of the font size.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // negative, below the baseline
  float lineHeight() const { return lineHeight_; }
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }

 private:
  struct Impl;
  Font();
  bool place(int w, int h, int& x, int& y);
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Texture> atlas_;
  float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.15f;
  bool hasKerning_ = false;
};

void registerFontLoaders(Resources& resources);

}  // namespace ink::ui
