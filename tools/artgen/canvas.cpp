/*
 * Holds the pixel arithmetic for painting: masks gather the coverage of shapes, and composite lays
 * a mask over the canvas in one colour by blending each covered pixel.
 */
#include "tools/artgen/canvas.hpp"

#include <algorithm>

namespace ink::tools {

Color mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Mask::cover(int x, int y, float amount) {
  if (wrap_) {
    // The % operator keeps the sign in C++, so the width is added and the remainder taken again:
    // at width 10, x = -3 becomes 7.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
  }
  if (!contains(x, y)) return;
  float& c = cover_[static_cast<size_t>(y) * width_ + x];
  c = std::max(c, std::clamp(amount, 0.0f, 1.0f));
}

Canvas::Canvas(int width, int height, Color fill, bool tiled)
    : width_(width), height_(height), tiled_(tiled), pixels_(static_cast<size_t>(width) * height, fill) {}

// Does not check x and y, so callers must clip first. Over a clear pixel the result takes the
// source colour unchanged, with sa as its alpha.
void Canvas::blend(int x, int y, const Color& color, float coverage) {
  const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) return;
  Color& d = at(x, y);
  const float outA = sa + d.a * (1.0f - sa);
  if (outA <= 0.0f) return;
  auto channel = [&](float s, float dst) { return (s * sa + dst * d.a * (1.0f - sa)) / outA; };
  d = {channel(color.r, d.r), channel(color.g, d.g), channel(color.b, d.b), outA};
}

void Canvas::composite(const Mask& mask, const Color& color, int dx, int dy) {
  for (int y = 0; y < mask.height(); ++y) {
    const int ty = y + dy;
    // The shifted mask is clipped at the edges, even on a tiled canvas.
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < mask.width(); ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= width_) continue;
      if (float c = mask.at(x, y); c > 0.0f) blend(tx, ty, color, c);
    }
  }
}

}  // namespace ink::tools
