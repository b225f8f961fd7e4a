/*
 * Rasterizes glyphs with FreeType on first use and packs them into one atlas texture per font.
 * glyph() looks in a cache, renders on a miss, asks place() for room and copies the pixels in;
 * kerning() caches pairs in the same way. Both share the face's current pixel size, so each sets
 * it before use when it differs. Entries are never evicted, so the atlas only fills up.
 */
#include "engine/ui/font.hpp"

#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace ink::ui {
namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 1;

// One FreeType library for the process, kept alive by every face made from it.
std::shared_ptr<FT_LibraryRec_> library() {
  static std::shared_ptr<FT_LibraryRec_> lib = [] {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw)) throw std::runtime_error("FreeType failed to start");
    return std::shared_ptr<FT_LibraryRec_>(raw, FT_Done_FreeType);
  }();
  return lib;
}
// Codepoint in the low 32 bits, size in the next 16, bold at bit 48, so each size and weight of a
// character has its own entry.
uint64_t keyOf(uint32_t codepoint, int size, bool bold) {
  return codepoint | (static_cast<uint64_t>(size & 0xffff) << 32) | (static_cast<uint64_t>(bold) << 48);
}
}  // namespace

struct Font::Impl {
  std::shared_ptr<FT_LibraryRec_> lib = library();
  FT_Face face = nullptr;
  std::unordered_map<uint64_t, GlyphInfo> glyphs;
  std::unordered_map<uint64_t, float> kerning;
  int currentSize = 0;
  int shelfX = kPadding, shelfY = kPadding, shelfHeight = 0;
  bool fullReported = false;
  // The destructor body runs before the members are released, so the face is closed while its
  // library still exists.
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

Font::Font() : impl_(std::make_unique<Impl>()), atlas_(std::make_shared<Texture>(kAtlasSize, kAtlasSize)) {
  atlas_->pixels().assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
}
Font::~Font() = default;

std::shared_ptr<Font> Font::fromFile(const std::filesystem::path& file) {
  auto font = std::shared_ptr<Font>(new Font());
  if (FT_New_Face(font->impl_->lib.get(), file.c_str(), 0, &font->impl_->face))
    throw std::runtime_error("not a font file");
  const FT_Face face = font->impl_->face;
  // Metrics become fractions of the em, to be multiplied by a font size: an ascender of 1536 in a
  // 2048-unit em is 0.75.
  if (face->units_per_EM > 0) {
    const float em = static_cast<float>(face->units_per_EM);
    font->ascender_ = static_cast<float>(face->ascender) / em;
    font->descender_ = static_cast<float>(face->descender) / em;
    font->lineHeight_ = static_cast<float>(face->height) / em;
  }
  font->hasKerning_ = FT_HAS_KERNING(face);
  font->setName(file.stem().string());
  font->atlas_->setName(file.stem().string() + " atlas");
  return font;
}

// Tried once per process: a failure is logged and then remembered, so callers get null from then
// on.
std::shared_ptr<Font> Font::defaultFont() {
  static std::shared_ptr<Font> font = [] {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    try {
      return fromFile(path);
    } catch (const std::exception& e) {
      log::error(std::string("Cannot load the default font ") + path + ": " + e.what());
      return std::shared_ptr<Font>();
    }
  }();
  return font;
}

// Fills the atlas in rows, each as tall as its tallest glyph. With shelfX at 1020 a 10-pixel glyph
// would end past 1024, so a shelf at y 1 with height 20 is closed and the next begins at y 22.
// False means there is no room.
bool Font::place(int w, int h, int& x, int& y) {
  Impl& m = *impl_;
  if (m.shelfX + w + kPadding > kAtlasSize) {
    m.shelfY += m.shelfHeight + kPadding;
    m.shelfX = kPadding;
    m.shelfHeight = 0;
  }
  if (m.shelfY + h + kPadding > kAtlasSize || w + 2 * kPadding > kAtlasSize) return false;
  x = m.shelfX;
  y = m.shelfY;
  m.shelfX += w + kPadding;
  m.shelfHeight = std::max(m.shelfHeight, h);
  return true;
}

const GlyphInfo& Font::glyph(uint32_t codepoint, int pixelSize, bool bold) {
  Impl& m = *impl_;
  const uint64_t key = keyOf(codepoint, pixelSize, bold);
  if (auto it = m.glyphs.find(key); it != m.glyphs.end()) return it->second;
  // The entry is stored before loading, so a glyph that fails stays cached as it is and is not
  // tried again. References to unordered_map elements survive later insertions, so the returned
  // one stays valid while the font lives.
  GlyphInfo& info = m.glyphs[key];
  if (m.currentSize != pixelSize) {
    FT_Set_Pixel_Sizes(m.face, 0, static_cast<FT_UInt>(pixelSize));
    m.currentSize = pixelSize;
  }
  // Embedded bitmaps are refused so that a scalable font yields an outline, which emboldening
  // needs.
  if (FT_Load_Char(m.face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP)) return info;
  FT_GlyphSlot slot = m.face->glyph;
  FT_Pos extra = 0;
  if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // At size 32 this is 128, or 2 pixels; the advance grows by as much so that bold letters do
    // not crowd.
    extra = pixelSize * 4;  // a sixteenth of the size, in 26.6 units
    FT_Outline_Embolden(&slot->outline, extra);
  }
  // Set before rendering, so a space, which has no pixels, or a glyph that finds no room still
  // moves the pen.
  info.advance = static_cast<float>(slot->advance.x + extra) / 64.0f;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return info;
  const FT_Bitmap& bmp = slot->bitmap;
  const int w = static_cast<int>(bmp.width), h = static_cast<int>(bmp.rows);
  if (w == 0 || h == 0) return info;
  int x = 0, y = 0;
  if (!place(w, h, x, y)) {
    if (!m.fullReported) log::warning("Glyph atlas of font '" + name() + "' is full");
    m.fullReported = true;
    return info;
  }
  // The atlas is stored bottom-up; FreeType rows run top-down.
  auto& pixels = atlas_->pixels();
  for (int row = 0; row < h; ++row) {
    // Rows are stepped by the pitch, which may be larger than the width, and only the width is
    // copied.
    const uint8_t* src = bmp.buffer + row * bmp.pitch;
    const int dstRow = kAtlasSize - 1 - (y + row);
    std::memcpy(&pixels[static_cast<size_t>(dstRow) * kAtlasSize + x], src, static_cast<size_t>(w));
  }
  atlas_->markModified();
  const float s = static_cast<float>(kAtlasSize);
  // A 10 by 12 glyph placed at (1, 1) fills stored rows 1011 to 1022, so v runs from 1011/1024 to
  // 1023/1024.
  info.uvMin = {x / s, (kAtlasSize - y - h) / s};
  info.uvMax = {(x + w) / s, (kAtlasSize - y) / s};
  info.size = {static_cast<float>(w), static_cast<float>(h)};
  info.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
  return info;
}

float Font::kerning(uint32_t left, uint32_t right, int pixelSize) {
  if (!hasKerning_) return 0.0f;
  Impl& m = *impl_;
  // 21 bits hold any Unicode codepoint, so left, right and the 16-bit size fit side by side
  // without overlap.
  const uint64_t key = (static_cast<uint64_t>(left & 0x1FFFFF) << 37) | (static_cast<uint64_t>(right & 0x1FFFFF) << 16) |
                       static_cast<uint64_t>(pixelSize & 0xFFFF);
  if (auto it = m.kerning.find(key); it != m.kerning.end()) return it->second;
  if (m.currentSize != pixelSize) {
    FT_Set_Pixel_Sizes(m.face, 0, static_cast<FT_UInt>(pixelSize));
    m.currentSize = pixelSize;
  }
  // Starts at zero, so a failed lookup counts as no kerning. FreeType answers in 64ths of a pixel:
  // -128 means 2 pixels closer.
  FT_Vector delta{0, 0};
  FT_Get_Kerning(m.face, FT_Get_Char_Index(m.face, left), FT_Get_Char_Index(m.face, right), FT_KERNING_DEFAULT, &delta);
  return m.kerning[key] = static_cast<float>(delta.x) / 64.0f;
}

// Both extensions share one loader, and the exception fromFile() throws for an unreadable font
// passes out of it.
void registerFontLoaders(Resources& resources) {
  auto load = [](const std::filesystem::path& file, const std::string&) {
    return LoadedAsset{Font::fromFile(file), {}};
  };
  resources.registerLoader(".ttf", load);
  resources.registerLoader(".otf", load);
}

}  // namespace ink::ui
