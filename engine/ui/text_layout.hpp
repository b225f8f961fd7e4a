#pragma once
// Places the glyphs of a (rich) text in a rectangle: line breaks, wrapping at word boundaries, alignment, line
// spacing, vertical truncation and best fit. Buffers are reused, so laying out again allocates nothing.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/field_codecs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rich_text.hpp"

namespace ink::ui {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  Font* font = nullptr;
  float fontSize = 14.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  bool richText = true;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  glm::vec4 color{1.0f};
  float pixelsPerUnit = 1.0f;  // screen pixels per unit: glyphs are rasterised at the size they are shown
};

struct PlacedGlyph {
  glm::vec2 min{0.0f}, max{0.0f};  // local units
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  glm::vec4 color{1.0f};
  bool italic = false;
};

class TextLayout {
 public:
  // Lays `text` out in `rect` (local units); results stay until the next call.
  void layout(std::string_view text, const TextSettings& settings, const Rect& rect);
  // Forgets the last layout (nothing to draw).
  void clear();
  // Width and height of the text on one line per explicit break, and its height when wrapped at `width`.
  float preferredWidth(std::string_view text, const TextSettings& settings);
  float preferredHeight(std::string_view text, const TextSettings& settings, float width);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  float renderedWidth() const { return renderedWidth_; }
  float renderedHeight() const { return renderedHeight_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  float usedFontSize() const { return usedSize_; }

 private:
  struct Line {
    size_t begin, end;  // characters drawn on the line
    float width, ascent, height;
  };
  void parse(std::string_view text, const TextSettings& s);
  // Breaks lines at `wrapWidth` (negative: only at explicit breaks) with sizes multiplied by `scale`.
  void breakLines(const TextSettings& s, float scale, float wrapWidth);
  float totalHeight(size_t lines) const;
  float advanceOf(const TextSettings& s, const StyledChar& c, float scale);
  int pixelSize(const TextSettings& s, float size, float scale) const;

  RichTextParser parser_;
  std::vector<StyledChar> chars_;
  std::vector<float> advances_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  float renderedWidth_ = 0.0f, renderedHeight_ = 0.0f, usedSize_ = 0.0f;
};

}  // namespace ink::ui

template <>
struct ink::EnumNames<ink::ui::TextAnchor> {
  using A = ink::ui::TextAnchor;
  static constexpr std::pair<const char*, A> values[] = {
      {"UpperLeft", A::UpperLeft},     {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
      {"MiddleLeft", A::MiddleLeft},   {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
      {"LowerLeft", A::LowerLeft},     {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight}};
};
template <>
struct ink::EnumNames<ink::ui::HorizontalWrapMode> {
  static constexpr std::pair<const char*, ink::ui::HorizontalWrapMode> values[] = {
      {"Wrap", ink::ui::HorizontalWrapMode::Wrap}, {"Overflow", ink::ui::HorizontalWrapMode::Overflow}};
};
template <>
struct ink::EnumNames<ink::ui::VerticalWrapMode> {
  static constexpr std::pair<const char*, ink::ui::VerticalWrapMode> values[] = {
      {"Truncate", ink::ui::VerticalWrapMode::Truncate}, {"Overflow", ink::ui::VerticalWrapMode::Overflow}};
};
