#pragma once
// Anti-aliased shapes drawn into masks, in pixel coordinates (pixel centres at +0.5).
#include <vector>

#include "tools/artgen/canvas.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Point {
  double x = 0, y = 0;
};

void drawRect(Mask& mask, const Rect& rect, double cornerRadius);
// Only the band `width` pixels wide inside the rounded rectangle's edge.
void drawRectOutline(Mask& mask, const Rect& rect, double cornerRadius, double width);
void drawCircle(Mask& mask, double cx, double cy, double radius);
void drawLine(Mask& mask, double x0, double y0, double x1, double y1, double width);
// An ellipse turned by `degrees` (clockwise on screen); `outline` > 0 draws only a band that wide inside its edge.
void drawEllipse(Mask& mask, double cx, double cy, double rx, double ry, double degrees, double outline = 0);
// The inside of a closed outline (even-odd, so an outline crossing itself leaves holes).
void drawPolygon(Mask& mask, const std::vector<Point>& points);
// A stroke along the points, its width running from `startWidth` to `endWidth`, round at the joints and ends.
void drawPolyline(Mask& mask, const std::vector<Point>& points, double startWidth, double endWidth, bool closed);
// Cubic Bezier segments (start, control, control, end, control, control, end...) as a polyline.
std::vector<Point> flattenBezier(const std::vector<Point>& controls, int stepsPerSegment);
// An ink blot: a disc with a wavering, seeded edge and a few splash droplets around it.
void drawBlot(Mask& mask, double cx, double cy, double radius, double roughness, SeededNoise& noise);
// A drip running down from (x, y): a stroke that narrows a little, ending in a round drop.
void drawDrip(Mask& mask, double x, double y, double length, double width);

}  // namespace ink::tools
