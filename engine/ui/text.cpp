/*
 * Turns a string and its layout options into textured quads, one per placed glyph. A setter that
 * really changes a field marks the vertices dirty; populate gathers the fields through settings,
 * runs the layout and emits the quads. Drawing and measuring share one TextLayout, so a
 * measurement replaces the lines of the last layout.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/canvas.hpp"

namespace ink::ui {
namespace {
template <class T>
void assign(T& member, T value, Graphic& g) {
  if (member == value) return;
  member = std::move(value);
  g.setVerticesDirty();
}
}  // namespace

void Text::setText(std::string text) { assign(text_, std::move(text), *this); }
void Text::setFont(std::shared_ptr<Font> font) { assign(font_, std::move(font), *this); }
void Text::setFontSize(float size) { assign(fontSize_, size, *this); }
void Text::setAlignment(TextAnchor a) { assign(alignment_, a, *this); }
void Text::setHorizontalOverflow(HorizontalWrapMode m) { assign(horizontal_, m, *this); }
void Text::setVerticalOverflow(VerticalWrapMode m) { assign(vertical_, m, *this); }
void Text::setLineSpacing(float spacing) { assign(lineSpacing_, spacing, *this); }
void Text::setRichText(bool on) { assign(rich_, on, *this); }
void Text::setBestFit(bool on, int minSize, int maxSize) {
  assign(bestFit_, on, *this);
  assign(minSize_, minSize, *this);
  assign(maxSize_, maxSize, *this);
}

const TextSettings& Text::settings() {
  // The default font is stored in font_, which keeps it alive while settings_ holds a raw pointer.
  if (!font_) font_ = Font::defaultFont();
  settings_.font = font_.get();
  settings_.fontSize = fontSize_;
  settings_.alignment = alignment_;
  settings_.horizontalOverflow = horizontal_;
  settings_.verticalOverflow = vertical_;
  settings_.lineSpacing = lineSpacing_;
  settings_.richText = rich_;
  settings_.bestFit = bestFit_;
  settings_.minSize = minSize_;
  settings_.maxSize = maxSize_;
  settings_.color = glm::vec4(glm::vec3(finalColor()), 1.0f);  // the alpha multiplies tag colours too
  const Canvas* c = canvas();
  settings_.pixelsPerUnit = c ? c->scaleFactor() : 1.0f;
  return settings_;
}

float Text::preferredWidth() {
  const TextSettings& s = settings();
  return s.font ? layout_.preferredWidth(text_, s) : 0.0f;
}
// Leaves the measured lines in layout_, so call forceMeshUpdate before reading lineCount() again.
float Text::preferredHeight() {
  const TextSettings& s = settings();
  return s.font ? layout_.preferredHeight(text_, s, rectTransform().rect().size.x) : 0.0f;
}

void Text::forceMeshUpdate() {
  const TextSettings& s = settings();
  if (s.font) layout_.layout(text_, s, rectTransform().rect()); else layout_.clear();
}

void Text::populate(std::vector<UiQuad>& out) {
  forceMeshUpdate();
  if (!font_) return;
  const Texture* atlas = font_->atlas().get();
  const float alpha = finalColor().a;
  constexpr float kSlant = 0.2f;
  for (const PlacedGlyph& g : layout_.glyphs()) {
    // The label's alpha enters only here, since settings passes 1. A label at 0.5 draws plain
    // glyphs at 0.5, and a tag colour with alpha 0.5 at 0.25.
    addQuad(out, g.min, g.max, g.uvMin, g.uvMax, glm::vec4(glm::vec3(g.color), g.color.a * alpha), atlas);
    UiQuad& q = out.back();
    q.alphaTexture = true;
    if (g.italic) {
      // Slants the glyph by moving two corners sideways by a fifth of its height: 4 units for a
      // glyph 20 tall.
      const float shear = (g.max.y - g.min.y) * kSlant;
      q.v[1].position.x += shear;
      q.v[2].position.x += shear;
    }
  }
}

}  // namespace ink::ui
