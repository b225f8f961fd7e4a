/*
 * Breaks styled characters into lines and places their glyphs in a rectangle. Text is parsed once
 * per call into chars_; breakLines then fills advances_ and lines_ for a given scale, and layout
 * may repeat that step to search for the best size before it places glyphs. Drawing and measuring
 * share these buffers, so parse must precede breakLines and each call overwrites the lines of the
 * one before. Positions are in local units, while glyphs are requested in screen pixels.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.hpp"

namespace ink::ui {
namespace {
// Tolerance for float error, so text still fits a rect sized to its own measured width.
constexpr float kSlack = 0.01f;
bool isSpace(uint32_t cp) { return cp == ' ' || cp == '\t'; }
}  // namespace

void TextLayout::parse(std::string_view text, const TextSettings& s) {
  parser_.parse(text, s.richText, s.fontSize, s.color, chars_);
}

int TextLayout::pixelSize(const TextSettings& s, float size, float scale) const {
  return std::max(1, static_cast<int>(std::lround(size * scale * s.pixelsPerUnit)));
}

float TextLayout::advanceOf(const TextSettings& s, const StyledChar& c, float scale) {
  if (c.codepoint == '\n') return 0.0f;
  return s.font->glyph(c.codepoint, pixelSize(s, c.size, scale), c.bold).advance / s.pixelsPerUnit;
}

void TextLayout::breakLines(const TextSettings& s, float scale, float wrapWidth) {
  lines_.clear();
  const size_t n = chars_.size();
  advances_.resize(n);
  for (size_t i = 0; i < n; ++i) advances_[i] = advanceOf(s, chars_[i], scale);
  if (s.font->hasKerning())
    for (size_t i = 1; i < n; ++i) {
      const StyledChar& a = chars_[i - 1];
      const StyledChar& b = chars_[i];
      if (a.codepoint == '\n' || b.codepoint == '\n' || a.size != b.size || a.bold != b.bold) continue;
      advances_[i - 1] += s.font->kerning(a.codepoint, b.codepoint, pixelSize(s, a.size, scale)) / s.pixelsPerUnit;
    }
  size_t begin = 0;
  auto close = [&](size_t end, size_t next) {
    float width = 0.0f, pen = 0.0f, size = 0.0f;
    for (size_t k = begin; k < end; ++k) {
      pen += advances_[k];
      // Trailing spaces do not count: with advances of 5, "ab" and two spaces measure 10, though
      // the pen reaches 20.
      if (!isSpace(chars_[k].codepoint)) width = pen;
      size = std::max(size, chars_[k].size);
    }
    // A line without characters takes its height from the character that ended it, or from the
    // last one at the end of the text.
    if (size == 0.0f) size = end < n ? chars_[end].size : (n > 0 ? chars_[n - 1].size : s.fontSize);
    size *= scale;
    lines_.push_back({begin, end, width, s.font->ascender() * size, s.font->lineHeight() * size * s.lineSpacing});
    begin = next;
  };
  if (n == 0) return;
  float pen = 0.0f;
  size_t lastSpace = n;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t cp = chars_[i].codepoint;
    if (cp == '\n') {
      close(i, i + 1);
      pen = 0.0f;
      lastSpace = n;
      continue;
    }
    // Spaces never start a wrap but hang over the edge, and i > begin keeps at least one character
    // on a line however narrow the width.
    if (wrapWidth >= 0.0f && !isSpace(cp) && i > begin && pen + advances_[i] > wrapWidth + kSlack) {
      if (lastSpace < n) {
        // The space is dropped and the word so far moves down. "aa bb" with advances of 5 and a
        // width of 22 overflows at the last b, giving "aa" and "bb", with pen restarting at 5.
        close(lastSpace, lastSpace + 1);
        pen = 0.0f;
        for (size_t k = begin; k < i; ++k) pen += advances_[k];
      } else {
        close(i, i);
        pen = 0.0f;
      }
      lastSpace = n;
    }
    if (isSpace(cp)) lastSpace = i;
    pen += advances_[i];
  }
  // Runs after a final newline too, so a text ending in one gets an empty last line.
  close(n, n);
}

float TextLayout::totalHeight(size_t lines) const {
  float h = 0.0f;
  for (size_t i = 0; i < lines && i < lines_.size(); ++i) h += lines_[i].height;
  return h;
}

void TextLayout::layout(std::string_view text, const TextSettings& s, const Rect& rect) {
  parse(text, s);
  const float wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap ? rect.size.x : -1.0f;
  float scale = 1.0f;
  if (s.bestFit && s.fontSize > 0.0f) {
    // Binary search for the largest whole size that fits, with the minimum as fallback. From 10 to
    // 40, where 21 is the largest fit, it tries 25, 17, 21, 23 and 22.
    int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize), best = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      breakLines(s, static_cast<float>(mid) / s.fontSize, wrap);
      float width = 0.0f;
      for (const Line& l : lines_) width = std::max(width, l.width);
      const bool fits = totalHeight(lines_.size()) <= rect.size.y + kSlack && width <= rect.size.x + kSlack;
      if (fits) best = mid, lo = mid + 1; else hi = mid - 1;
    }
    scale = static_cast<float>(best) / s.fontSize;
  }
  // The last size tried need not be the chosen one, so the lines are broken again.
  breakLines(s, scale, wrap);
  usedSize_ = s.fontSize * scale;
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    size_t keep = 0;
    float h = 0.0f;
    while (keep < lines_.size() && h + lines_[keep].height <= rect.size.y + kSlack) h += lines_[keep++].height;
    lines_.resize(keep);
  }
  renderedHeight_ = totalHeight(lines_.size());
  renderedWidth_ = 0.0f;
  for (const Line& l : lines_) renderedWidth_ = std::max(renderedWidth_, l.width);

  // Relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
  const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  const float freeHeight = rect.size.y - renderedHeight_;
  float y = rect.max().y - (row == 0 ? 0.0f : row == 1 ? freeHeight * 0.5f : freeHeight);
  glyphs_.clear();
  for (const Line& line : lines_) {
    const float baseline = y - line.ascent;
    float pen = rect.min.x + (rect.size.x - line.width) * (column * 0.5f);
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& c = chars_[i];
      if (!isSpace(c.codepoint) && c.codepoint != '\n') {
        const GlyphInfo& g = s.font->glyph(c.codepoint, pixelSize(s, c.size, scale), c.bold);
        if (g.size.x > 0.0f) {
          PlacedGlyph& p = glyphs_.emplace_back();
          // bearing.y is the glyph's top above the baseline: 10 with a height of 12, at 2 pixels
          // per unit, spans baseline - 1 to baseline + 5.
          p.min = {pen + g.bearing.x / s.pixelsPerUnit, baseline + (g.bearing.y - g.size.y) / s.pixelsPerUnit};
          p.max = p.min + g.size / s.pixelsPerUnit;
          p.uvMin = g.uvMin;
          p.uvMax = g.uvMax;
          p.color = c.color;
          p.italic = c.italic;
        }
      }
      // Spaces and empty glyphs draw nothing but still move the pen.
      pen += advances_[i];
    }
    y -= line.height;
  }
}

void TextLayout::clear() {
  lines_.clear();
  glyphs_.clear();
  renderedWidth_ = renderedHeight_ = usedSize_ = 0.0f;
}

float TextLayout::preferredWidth(std::string_view text, const TextSettings& settings) {
  parse(text, settings);
  breakLines(settings, 1.0f, -1.0f);
  float width = 0.0f;
  for (const Line& l : lines_) width = std::max(width, l.width);
  return width;
}

float TextLayout::preferredHeight(std::string_view text, const TextSettings& settings, float width) {
  parse(text, settings);
  // Measured at scale 1, so best fit and vertical truncation play no part.
  breakLines(settings, 1.0f, width);
  return totalHeight(lines_.size());
}

}  // namespace ink::ui
