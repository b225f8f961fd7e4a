#pragma once
// A sprite (or plain colour) filling its rect: whole, or partly filled horizontally, vertically or radially.
#include <memory>

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace ink::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m);
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to [0, 1]
  // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the top;
  // radial: the start, 0 top, 1 right, 2 bottom, 3 left.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on);
  // Nine-slice: the sprite's borders keep their size and the middle stretches (unfilled images only).
  bool sliced() const { return sliced_; }
  void setSliced(bool on);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on);
  // Sizes the rect to the sprite's pixel size.
  void setNativeSize();

  template <class F>
  static void reflect(F& f) {
    Graphic::reflect(f);
    f.field("m_Sprite", &Image::sprite_);
    f.field("m_FillMethod", &Image::fillMethod_);
    f.field("m_FillAmount", &Image::fillAmount_);
    f.field("m_FillOrigin", &Image::fillOrigin_);
    f.field("m_FillClockwise", &Image::fillClockwise_);
    f.field("m_PreserveAspect", &Image::preserveAspect_);
    f.field("m_Sliced", &Image::sliced_);
  }

 protected:
  void populate(std::vector<UiQuad>& out) override;

 private:
  void nineSlice(std::vector<UiQuad>& out, glm::vec2 min, glm::vec2 max) const;
  void radial(std::vector<UiQuad>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1) const;

  std::shared_ptr<Sprite> sprite_;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool sliced_ = false;
};

}  // namespace ink::ui

template <>
struct ink::EnumNames<ink::ui::FillMethod> {
  static constexpr std::pair<const char*, ink::ui::FillMethod> values[] = {
      {"None", ink::ui::FillMethod::None},
      {"Horizontal", ink::ui::FillMethod::Horizontal},
      {"Vertical", ink::ui::FillMethod::Vertical},
      {"Radial360", ink::ui::FillMethod::Radial360}};
};
