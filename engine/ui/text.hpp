#pragma once
// A text label: UTF-8 with optional rich-text tags, laid out in its rect with the text settings below.
#include <memory>
#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace ink::ui {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Null uses the default font.
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> font);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void setVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);
  bool richText() const { return rich_; }
  void setRichText(bool on);
  bool bestFit() const { return bestFit_; }
  void setBestFit(bool on, int minSize = 10, int maxSize = 40);

  // The text's natural size: its widest explicit line, and its height wrapped at the rect's width.
  float preferredWidth();
  float preferredHeight();
  // Lays the text out now (not waiting for the frame's UI update) so the measures below are current.
  void forceMeshUpdate();
  float renderedWidth() const { return layout_.renderedWidth(); }
  float renderedHeight() const { return layout_.renderedHeight(); }
  int lineCount() const { return layout_.lineCount(); }
  const TextLayout& layoutResult() const { return layout_; }

  template <class F>
  static void reflect(F& f) {
    Graphic::reflect(f);
    f.field("m_Text", &Text::text_);
    f.field("m_Font", &Text::font_);
    f.field("m_FontSize", &Text::fontSize_);
    f.field("m_Alignment", &Text::alignment_);
    f.field("m_HorizontalOverflow", &Text::horizontal_);
    f.field("m_VerticalOverflow", &Text::vertical_);
    f.field("m_LineSpacing", &Text::lineSpacing_);
    f.field("m_RichText", &Text::rich_);
    f.field("m_BestFit", &Text::bestFit_);
    f.field("m_MinSize", &Text::minSize_);
    f.field("m_MaxSize", &Text::maxSize_);
  }

 protected:
  void populate(std::vector<UiQuad>& out) override;

 private:
  const TextSettings& settings();

  std::string text_;
  std::shared_ptr<Font> font_;
  TextSettings settings_;
  TextLayout layout_;
  // File fields, copied into settings_ when laid out.
  float fontSize_ = 14.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  bool rich_ = true;
  bool bestFit_ = false;
  int minSize_ = 10, maxSize_ = 40;
};

}  // namespace ink::ui
