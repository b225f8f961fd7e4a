/*
 * Draws each shape by describing it as a signed distance and letting fillByDistance turn that into
 * soft-edged coverage. A shape supplies a bounding box and a function that is negative inside,
 * zero on the edge and positive outside; the box must enclose the shape, since pixels beyond it
 * are not visited. Strokes and outlines are built from the same distances by subtracting half a
 * width or folding the value around a band. Blots also consume the caller's noise, so their look
 * depends on the order of the draws.
 */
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
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel outside
  // the shape.
  int ix0 = static_cast<int>(std::floor(x0 - 1)), iy0 = static_cast<int>(std::floor(y0 - 1));
  int ix1 = static_cast<int>(std::ceil(x1 + 1)), iy1 = static_cast<int>(std::ceil(y1 + 1));
  if (mask.wraps()) {  // what lies past an edge comes back in at the other: at most one image's worth
    // The limit makes the box at most one image wide, so no column is covered twice: with a width
    // of 256 and ix0 = -10, ix1 stops at 245. Coordinates stay unwrapped here and go to cover as
    // they are.
    ix1 = std::min(ix1, ix0 + mask.width() - 1);
    iy1 = std::min(iy1, iy0 + mask.height() - 1);
  } else {
    // A shape wholly outside the image ends with its start beyond its end, and the loops do not
    // run.
    ix0 = std::max(ix0, 0);
    iy0 = std::max(iy0, 0);
    ix1 = std::min(ix1, mask.width() - 1);
    iy1 = std::min(iy1, mask.height() - 1);
  }
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      const double d = distance(x + 0.5, y + 0.5);
      // Coverage falls linearly over one pixel: a distance of -0.5 gives 1, 0 gives 0.5, and 0.5
      // or more gives nothing.
      if (d < 0.5) mask.cover(x, y, static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0)));
    }
}

// Measures from an inner box shrunk by the corner radius, then subtracts that radius. For a 100x40
// box at the origin with radius 10, the point (105, 20) has qx = 15 and qy = -10, giving 15 - 10 =
// 5. Width and height must not be negative, or clamp gets an upper bound below its lower one.
double roundedBoxDistance(const Rect& r, double radius, double px, double py) {
  const double hw = r.w / 2, hh = r.h / 2;
  // A radius too large for the box shrinks to half the shorter side: 50 on a 100x40 box becomes
  // 20.
  const double rad = std::clamp(radius, 0.0, std::min(hw, hh));
  const double qx = std::fabs(px - (r.x + hw)) - hw + rad;
  const double qy = std::fabs(py - (r.y + hh)) - hh + rad;
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  // Outside the inner box the first term counts; inside it that term is zero and the second gives
  // the negative depth.
  return outside + std::min(std::max(qx, qy), 0.0) - rad;
}

double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len2 = dx * dx + dy * dy;
  // t is the nearest point's place along the segment. Clamping it makes the ends round, and a
  // segment of zero length is treated as a point.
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
    // Folds the distance around the middle of the band. With width 4, d = 0 and d = -4 both give
    // 0, the two edges, while d = -2 gives -2, the centre.
    return std::fabs(d + width / 2) - width / 2;
  });
}

void drawCircle(Mask& mask, double cx, double cy, double radius) {
  fillByDistance(mask, cx - radius, cy - radius, cx + radius, cy + radius,
                 [&](double px, double py) { return std::hypot(px - cx, py - cy) - radius; });
}

void drawLine(Mask& mask, double x0, double y0, double x1, double y1, double width) {
  const double h = width / 2;
  // The box grows by half the width on all sides to hold the round ends.
  fillByDistance(mask, std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
                 [&](double px, double py) { return segmentDistance(px, py, x0, y0, x1, y1) - h; });
}

void drawBlot(Mask& mask, double cx, double cy, double radius, double roughness, SeededNoise& noise) {
  // The edge is the radius times a sum of a few seeded sine waves around the circle.
  std::array<double, 5> phase{}, weight{};
  for (size_t i = 0; i < phase.size(); ++i) {
    phase[i] = noise.range(0, 2 * std::numbers::pi);
    // Later waves are weaker on average, so the broad shape dominates and the fine ripples stay
    // small.
    weight[i] = noise.range(0.3, 1.0) / static_cast<double>(i + 1);
  }
  const double reach = radius * (1 + roughness);
  fillByDistance(mask, cx - reach, cy - reach, cx + reach, cy + reach, [&](double px, double py) {
    const double angle = std::atan2(py - cy, px - cx);
    double wobble = 0;
    // Whole wave counts, 2 to 6 per turn, make the edge meet itself where atan2 jumps from pi to
    // -pi. One wave per turn is left out; it would mostly push the disc sideways.
    for (size_t i = 0; i < phase.size(); ++i) wobble += weight[i] * std::sin((i + 2) * angle + phase[i]);
    // With radius 20, roughness 0.35 and wobble 1 the edge lies at 23.5; roughness 0 gives a plain
    // circle.
    return std::hypot(px - cx, py - cy) - radius * (1 + roughness * 0.5 * wobble);
  });
  // The cast drops the fraction, so a draw of 4.9 means four droplets.
  const int splashes = static_cast<int>(noise.range(2, 7));
  for (int i = 0; i < splashes; ++i) {
    const double angle = noise.range(0, 2 * std::numbers::pi);
    // Droplets scale with the blot: for radius 20 their centres lie 23 to 38 away and their radii
    // run from 0.8 to 2.8.
    const double dist = radius * noise.range(1.15, 1.9);
    drawCircle(mask, cx + std::cos(angle) * dist, cy + std::sin(angle) * dist, radius * noise.range(0.04, 0.14));
  }
}

void drawDrip(Mask& mask, double x, double y, double length, double width) {
  const double end = y + length;
  const double h = width / 2;
  // The box is padded by the full width, not half, because the drop is wider than the stem: its
  // radius is 0.675 of the width.
  fillByDistance(mask, x - width, y, x + width, end + width, [&](double px, double py) {
    // Narrows to 70% of its width towards the bottom, then swells into the drop.
    const double t = std::clamp((py - y) / std::max(length, 1.0), 0.0, 1.0);
    // For a width of 10 the half-width goes from 5 at the top to 3.5 at the end.
    const double stem = std::fabs(px - x) - h * (1.0 - 0.3 * t);
    // Above the head the distance is to its flat top. Below the end the huge value takes the stem
    // out of the minimum, so only the drop counts there.
    const double stemDist = py < y ? std::hypot(std::max(stem, 0.0), y - py) : (py > end ? 1e9 : stem);
    const double drop = std::hypot(px - x, py - end) - h * 1.35;
    return std::min(stemDist, drop);
  });
}

void drawEllipse(Mask& mask, double cx, double cy, double rx, double ry, double degrees, double outline) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  // The longer radius is used both ways, so the box holds the ellipse at any angle.
  const double reach = std::max(rx, ry) + 1;
  const double small = std::max(std::min(rx, ry), 1e-6);
  fillByDistance(mask, cx - reach, cy - reach, cx + reach, cy + reach, [&](double px, double py) {
    const double dx = px - cx, dy = py - cy;
    // Turns the point into the ellipse's own axes and scales it so the edge becomes the unit
    // circle. The tiny minimum avoids dividing by a zero radius.
    const double u = (dx * c + dy * s) / std::max(rx, 1e-6), v = (-dx * s + dy * c) / std::max(ry, 1e-6);
    // Scaling by the shorter radius brings the value back to pixels. For a circle it is exact:
    // radius 10 and a point 12 away give 0.2 * 10 = 2.
    const double d = (std::hypot(u, v) - 1.0) * small;  // close to the true distance near the edge
    return outline > 0 ? std::fabs(d + outline / 2) - outline / 2 : d;
  });
}

void drawPolygon(Mask& mask, const std::vector<Point>& points) {
  if (points.size() < 3) return;
  double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  fillByDistance(mask, x0, y0, x1, y1, [&](double px, double py) {
    bool inside = false;
    double nearest = 1e30;
    // j trails i and starts at the last point, so the edge that closes the outline is included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point &a = points[i], &b = points[j];
      // Counts the edges crossed by a ray going right from the pixel; each one flips inside. The
      // first test passes only if the ends lie on different sides of py, so b.y - a.y is never
      // zero in the division.
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
      nearest = std::min(nearest, segmentDistance(px, py, a.x, a.y, b.x, b.y));
    }
    return inside ? -nearest : nearest;
  });
}

// Each segment is filled separately as a tapering capsule. Neighbouring segments have the same
// width at the point they share, so the joints are smooth. Fewer than two points draw nothing.
void drawPolyline(Mask& mask, const std::vector<Point>& points, double startWidth, double endWidth, bool closed) {
  if (points.size() < 2) return;
  // Path length up to each point, so the width changes with distance and not per segment. With
  // segments of 30 and 10 and widths from 8 to 4, the middle point gets 8 - 4 * 30 / 40 = 5.
  std::vector<double> along{0.0};
  for (size_t i = 1; i < points.size(); ++i)
    along.push_back(along.back() + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
  // The minimum avoids dividing by zero when all points coincide.
  const double total = std::max(along.back(), 1e-9);
  const size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Point &a = points[i], &b = points[(i + 1) % points.size()];
    const double wa = startWidth + (endWidth - startWidth) * along[i] / total;
    // The closing segment has no entry of its own in along and falls back to total, so it keeps
    // endWidth along its whole length.
    const double wb = startWidth + (endWidth - startWidth) * (i + 1 < along.size() ? along[i + 1] : total) / total;
    const double reach = std::max(wa, wb) / 2;
    fillByDistance(mask, std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
                   std::max(a.y, b.y) + reach, [&](double px, double py) {
                     const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
                     // The same projection as segmentDistance, repeated because t is also needed
                     // to blend the width.
                     const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0;
                     return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy)) - (wa + (wb - wa) * t) / 2;
                   });
  }
}

// Consecutive curves share a point, so seven controls make two curves; leftover points that do not
// complete a curve are ignored. Four controls with 16 steps give 17 points.
std::vector<Point> flattenBezier(const std::vector<Point>& c, int steps) {
  std::vector<Point> out;
  if (c.empty()) return out;
  out.push_back(c[0]);
  for (size_t i = 0; i + 3 < c.size(); i += 3)
    for (int k = 1; k <= steps; ++k) {
      const double t = double(k) / steps, u = 1 - t;
      const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
      out.push_back({w0 * c[i].x + w1 * c[i + 1].x + w2 * c[i + 2].x + w3 * c[i + 3].x,
                     w0 * c[i].y + w1 * c[i + 1].y + w2 * c[i + 2].y + w3 * c[i + 3].y});
    }
  return out;
}

}  // namespace ink::tools
