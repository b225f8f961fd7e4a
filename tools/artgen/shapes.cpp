#include "tools/artgen/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace ink::tools {

namespace {

// Fills every pixel of the box with coverage from a signed distance (negative inside).
void fillByDistance(Mask& mask, double x0, double y0, double x1, double y1,
                    const std::function<double(double, double)>& distance) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
  const int ix1 = std::min(mask.width() - 1, static_cast<int>(std::ceil(x1 + 1)));
  const int iy1 = std::min(mask.height() - 1, static_cast<int>(std::ceil(y1 + 1)));
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      const double d = distance(x + 0.5, y + 0.5);
      if (d < 0.5) mask.cover(x, y, static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0)));
    }
}

double roundedBoxDistance(const Rect& r, double radius, double px, double py) {
  const double hw = r.w / 2, hh = r.h / 2;
  const double rad = std::clamp(radius, 0.0, std::min(hw, hh));
  const double qx = std::fabs(px - (r.x + hw)) - hw + rad;
  const double qy = std::fabs(py - (r.y + hh)) - hh + rad;
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - rad;
}

double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

}  // namespace

void drawRect(Mask& mask, const Rect& r, double cornerRadius) {
  fillByDistance(mask, r.x, r.y, r.x + r.w, r.y + r.h,
                 [&](double px, double py) { return roundedBoxDistance(r, cornerRadius, px, py); });
}

void drawRectOutline(Mask& mask, const Rect& r, double cornerRadius, double width) {
  fillByDistance(mask, r.x, r.y, r.x + r.w, r.y + r.h, [&](double px, double py) {
    const double d = roundedBoxDistance(r, cornerRadius, px, py);
    return std::fabs(d + width / 2) - width / 2;
  });
}

void drawCircle(Mask& mask, double cx, double cy, double radius) {
  fillByDistance(mask, cx - radius, cy - radius, cx + radius, cy + radius,
                 [&](double px, double py) { return std::hypot(px - cx, py - cy) - radius; });
}

void drawLine(Mask& mask, double x0, double y0, double x1, double y1, double width) {
  const double h = width / 2;
  fillByDistance(mask, std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
                 [&](double px, double py) { return segmentDistance(px, py, x0, y0, x1, y1) - h; });
}

void drawBlot(Mask& mask, double cx, double cy, double radius, double roughness, SeededNoise& noise) {
  // The edge is the radius times a sum of a few seeded sine waves around the circle.
  std::array<double, 5> phase{}, weight{};
  for (size_t i = 0; i < phase.size(); ++i) {
    phase[i] = noise.range(0, 2 * std::numbers::pi);
    weight[i] = noise.range(0.3, 1.0) / static_cast<double>(i + 1);
  }
  const double reach = radius * (1 + roughness);
  fillByDistance(mask, cx - reach, cy - reach, cx + reach, cy + reach, [&](double px, double py) {
    const double angle = std::atan2(py - cy, px - cx);
    double wobble = 0;
    for (size_t i = 0; i < phase.size(); ++i) wobble += weight[i] * std::sin((i + 2) * angle + phase[i]);
    return std::hypot(px - cx, py - cy) - radius * (1 + roughness * 0.5 * wobble);
  });
  const int splashes = static_cast<int>(noise.range(2, 7));
  for (int i = 0; i < splashes; ++i) {
    const double angle = noise.range(0, 2 * std::numbers::pi);
    const double dist = radius * noise.range(1.15, 1.9);
    drawCircle(mask, cx + std::cos(angle) * dist, cy + std::sin(angle) * dist, radius * noise.range(0.04, 0.14));
  }
}

void drawDrip(Mask& mask, double x, double y, double length, double width) {
  const double end = y + length;
  const double h = width / 2;
  fillByDistance(mask, x - width, y, x + width, end + width, [&](double px, double py) {
    // Narrows to 70% of its width towards the bottom, then swells into the drop.
    const double t = std::clamp((py - y) / std::max(length, 1.0), 0.0, 1.0);
    const double stem = std::fabs(px - x) - h * (1.0 - 0.3 * t);
    const double stemDist = py < y ? std::hypot(std::max(stem, 0.0), y - py) : (py > end ? 1e9 : stem);
    const double drop = std::hypot(px - x, py - end) - h * 1.35;
    return std::min(stemDist, drop);
  });
}

}  // namespace ink::tools
