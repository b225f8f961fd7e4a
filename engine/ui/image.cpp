/*
 * Turns a sprite or a plain colour into quads for its rect. Populate first fits the area to the
 * sprite's aspect if asked, then takes one path: nine slices, a radial fan, or a single quad that
 * a linear fill may shorten. Fills cut positions and texture coordinates by the same fraction, so
 * a partial fill hides part of the sprite and doesn't squeeze it.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace ink::ui {

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  setVerticesDirty();
}
void Image::setFillMethod(FillMethod m) {
  fillMethod_ = m;
  setVerticesDirty();
}
void Image::setFillAmount(float amount) {
  // Clamping comes before the comparison, so setting 1.5 on a full image causes no refill.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (fillAmount_ == amount) return;
  fillAmount_ = amount;
  setVerticesDirty();
}
void Image::setFillOrigin(int origin) {
  fillOrigin_ = origin;
  setVerticesDirty();
}
void Image::setFillClockwise(bool on) {
  fillClockwise_ = on;
  setVerticesDirty();
}
void Image::setSliced(bool on) {
  sliced_ = on;
  setVerticesDirty();
}
void Image::setPreserveAspect(bool on) {
  preserveAspect_ = on;
  setVerticesDirty();
}

void Image::setNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // Both anchors meet at one point first, so the size delta is the whole size and not an addition
  // to a stretched span.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta(sprite_->rect.size);
}

void Image::populate(std::vector<UiQuad>& out) {
  const Rect& r = rectTransform().rect();
  glm::vec2 min = r.min, max = r.max();
  if (preserveAspect_ && sprite_ && sprite_->rect.size.x > 0 && sprite_->rect.size.y > 0 && r.size.x > 0 &&
      r.size.y > 0) {
    const float aspect = sprite_->rect.size.x / sprite_->rect.size.y;
    glm::vec2 size = r.size;
    // Shrinks the side that is too long: a square sprite in a 200 by 100 rect has aspect 1 against
    // 2, so the width drops to 100.
    if (size.x / size.y > aspect) size.x = size.y * aspect; else size.y = size.x / aspect;
    const glm::vec2 centre = r.center();
    min = centre - size * 0.5f;
    max = centre + size * 0.5f;
  }
  glm::vec2 uv0 = sprite_ ? sprite_->uvMin() : glm::vec2(0.0f);
  glm::vec2 uv1 = sprite_ ? sprite_->uvMax() : glm::vec2(1.0f);
  const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
  if (sliced_ && fillMethod_ == FillMethod::None && sprite_ && sprite_->texture && sprite_->border != glm::vec4(0.0f)) {
    nineSlice(out, min, max);
    return;
  }
  if (fillMethod_ == FillMethod::Radial360) {
    radial(out, min, max, uv0, uv1);
    return;
  }
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    if (fillAmount_ <= 0.0f) return;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    if (fillOrigin_ == 0) {
      max[axis] = min[axis] + (max[axis] - min[axis]) * fillAmount_;
      uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * fillAmount_;
    } else {
      // Fills from the far edge: with a span of 0 to 100 and amount 0.25, min becomes 75 and uv0
      // moves three quarters of the way to uv1.
      min[axis] = max[axis] - (max[axis] - min[axis]) * fillAmount_;
      uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * fillAmount_;
    }
  }
  addQuad(out, min, max, uv0, uv1, finalColor(), texture);
}

void Image::nineSlice(std::vector<UiQuad>& out, glm::vec2 min, glm::vec2 max) const {
  const Sprite& s = *sprite_;
  const glm::vec2 texSize = glm::max(s.texture->size(), glm::vec2(1.0f));
  // Borders in units (a sprite of 100 pixels per unit shows one pixel per unit), shrunk when the rect is smaller.
  const float unitsPerPixel = 100.0f / std::max(s.pixelsPerUnit, 0.01f);
  glm::vec2 lo(s.border.x, s.border.y), hi(s.border.z, s.border.w);
  glm::vec2 loUnits = lo * unitsPerPixel, hiUnits = hi * unitsPerPixel;
  const glm::vec2 size = max - min;
  for (int a = 0; a < 2; ++a) {
    const float total = loUnits[a] + hiUnits[a];
    // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, leaving no middle. Only
    // the units shrink; the texture cuts below still use the full border in pixels.
    if (total > size[a] && total > 0.0f) {
      const float k = size[a] / total;
      loUnits[a] *= k;
      hiUnits[a] *= k;
    }
  }
  const glm::vec2 uv0 = s.uvMin(), uv1 = s.uvMax();
  const float xs[4] = {min.x, min.x + loUnits.x, max.x - hiUnits.x, max.x};
  const float ys[4] = {min.y, min.y + loUnits.y, max.y - hiUnits.y, max.y};
  const float us[4] = {uv0.x, uv0.x + lo.x / texSize.x, uv1.x - hi.x / texSize.x, uv1.x};
  const float vs[4] = {uv0.y, uv0.y + lo.y / texSize.y, uv1.y - hi.y / texSize.y, uv1.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Skips slices without area, such as the middle after shrinking or a side with no border.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      addQuad(out, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, finalColor(),
              s.texture.get());
    }
}

void Image::radial(std::vector<UiQuad>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1) const {
  const float sweep = fillAmount_ * 360.0f;
  if (sweep <= 0.0f) return;
  const float start = static_cast<float>(fillOrigin_ % 4) * 90.0f;
  const float direction = fillClockwise_ ? 1.0f : -1.0f;
  // A point of the rect's outline at `degrees` from the fill's start, as a fraction of the rect.
  auto at = [&](float degrees) {
    const float a = glm::radians(start + direction * degrees);
    const glm::vec2 d(std::sin(a), std::cos(a));
    // Dividing by the larger component pushes the direction out to the rect's edge: an angle of 0
    // gives (0.5, 1), the top middle, and 45 degrees gives (1, 1), the corner.
    return d / std::max(std::abs(d.x), std::abs(d.y)) * 0.5f + 0.5f;
  };
  auto vertex = [&](glm::vec2 f) {
    return UiVertex{glm::vec3(min + (max - min) * f, 0.0f), uv0 + (uv1 - uv0) * f};
  };
  const UiVertex centre = vertex({0.5f, 0.5f});
  // One quad per quarter turn: amount 0.6 sweeps 216 degrees, so the quads cover 0 to 90, 90 to
  // 180 and 180 to 216.
  for (int q = 0; q < 4; ++q) {
    const float from = q * 90.0f;
    if (sweep <= from) break;
    const float to = std::min(sweep, from + 90.0f);
    UiQuad quad;
    quad.v[0] = centre;
    quad.v[1] = vertex(at(from));
    // The rect's corner lies 45 degrees into each quarter, so the quad needs a vertex there to
    // follow the outline. When the sweep ends sooner, this vertex equals the last one and the quad
    // becomes a triangle.
    quad.v[2] = vertex(at(std::min(to, from + 45.0f)));
    quad.v[3] = vertex(at(to));
    // Stepping counter-clockwise reverses the winding; the swap makes it match addQuad's again.
    if (!fillClockwise_) std::swap(quad.v[1], quad.v[3]);
    quad.color = finalColor();
    quad.texture = sprite_ ? sprite_->texture.get() : nullptr;
    out.push_back(quad);
  }
}

}  // namespace ink::ui
