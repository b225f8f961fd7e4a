/*
 * Paints passes that visit each pixel of the canvas: gradients and vignettes blend a colour over
 * it, while grain changes the stored channels directly and leaves alpha alone. Positions are
 * measured from pixel centres.
 */
#include "tools/artgen/fills.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

// Needs at least one stop, sorted by position; t outside the stops takes the nearest end colour.
// Two stops at the same position make a hard edge, and the strict comparison keeps that pair from
// ever being divided by zero.
Color gradientColor(const std::vector<GradientStop>& stops, double t) {
  if (t <= stops.front().position) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t < stops[i].position) {
      const auto& a = stops[i - 1];
      const auto& b = stops[i];
      return mix(a.color, b.color, static_cast<float>((t - a.position) / (b.position - a.position)));
    }
  return stops.back().color;
}

void paintGradient(Canvas& canvas, const GradientSpec& spec) {
  const double w = canvas.width(), h = canvas.height();
  const double rad = spec.angle * std::numbers::pi / 180.0;
  // y grows downwards, so 90 degrees runs from top to bottom.
  const double dx = std::cos(rad), dy = std::sin(rad);
  // Project the corners so t runs 0..1 exactly across the image in the gradient's direction.
  const double span = std::fabs(dx) * w + std::fabs(dy) * h;
  const double halfDiagonal = std::hypot(w, h) / 2;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double t;
      if (spec.radial) {
        t = std::hypot(px - spec.centerX * w, py - spec.centerY * h) / (spec.radius * halfDiagonal);
      } else {
        // At angle 0 and width 256, the pixel centres run from about 0.002 to 0.998.
        t = ((px - w / 2) * dx + (py - h / 2) * dy) / span + 0.5;
      }
      canvas.blend(x, y, gradientColor(spec.stops, t), 1.0f);
    }
}

void paintVignette(Canvas& canvas, const Color& color, double strength, double radius, double softness) {
  const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
  const double halfDiagonal = std::hypot(cx, cy);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / halfDiagonal;
      // With radius 0.6 and softness 0.4, a distance of 0.8 gives t = 0.5. The lower limit on
      // softness avoids dividing by zero and leaves a nearly hard edge.
      const double t = std::clamp((d - radius) / std::max(softness, 1e-3), 0.0, 1.0);
      const double smooth = t * t * (3 - 2 * t);
      canvas.blend(x, y, color, static_cast<float>(smooth * strength));
    }
}

void paintGrain(Canvas& canvas, double amount, bool monochrome, uint64_t seed) {
  // One stream serves the whole image in row order, so a pixel's noise depends on the draws before
  // it. Monochrome takes one draw per pixel and colour takes three; changing the loop order or the
  // draws changes the grain for a given seed.
  SeededNoise noise(seed);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      Color& c = canvas.at(x, y);
      const auto n = static_cast<float>(noise.bipolar() * amount);
      const auto g = monochrome ? n : static_cast<float>(noise.bipolar() * amount);
      const auto b = monochrome ? n : static_cast<float>(noise.bipolar() * amount);
      c.r = std::clamp(c.r + n, 0.0f, 1.0f);
      c.g = std::clamp(c.g + g, 0.0f, 1.0f);
      c.b = std::clamp(c.b + b, 0.0f, 1.0f);
    }
}

}  // namespace ink::tools
