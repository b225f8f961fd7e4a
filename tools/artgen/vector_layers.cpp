// Drawing for posters and signs: ellipses, polygons and Bezier curves, filled or stroked.
#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/shapes.hpp"

namespace ink::tools {
namespace {

// Checks the count before reading any point, then the shape of each entry, so an error is raised
// on the node that caused it. The caller sets the minimum: three for a polygon, four for a curve.
std::vector<Point> pointList(const RecipeNode& parent, std::string_view key, size_t atLeast) {
  const RecipeNode list = parent.at(key);
  if (list.size() < atLeast) list.fail("expected at least " + std::to_string(atLeast) + " points [x, y]");
  std::vector<Point> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const RecipeNode p = list.at(i);
    if (!p.isArray() || p.size() != 2) p.fail("expected [x, y] in pixels");
    out.push_back({p.at(0).number(), p.at(1).number()});
  }
  return out;
}

// "width": one number, or [start, end] for a stroke that tapers.
std::pair<double, double> strokeWidths(const RecipeNode& node, double fallback) {
  // Without "width" both ends get the fallback, which makes an even stroke.
  return pairField(node, "width", 0, 4096, {fallback, fallback});
}

}  // namespace

ArtLayer parseEllipseLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "x", "y", "rx", "ry", "rotation", "outline", "color", "comment"});
  const double x = node.number("x"), y = node.number("y");
  // rx is read first because it is the default for ry: a recipe that gives only rx gets a circle.
  const double rx = node.numberIn("rx", 0, 65536), ry = node.numberIn("ry", 0, 65536, rx);
  const double rotation = node.number("rotation", 0), outline = node.numberIn("outline", 0, 65536, 0);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  // Everything is captured by value, so drawing no longer needs the recipe node. The shape gets a
  // mask of its own and is coloured in one step.
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    drawEllipse(mask, x, y, rx, ry, rotation, outline);
    canvas.composite(mask, color);
  };
}

ArtLayer parsePolygonLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "points", "outline", "color", "comment"});
  const std::vector<Point> points = pointList(node, "points", 3);
  const double outline = node.numberIn("outline", 0, 4096, 0);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    // The same width at both ends keeps the outline even, and the final true joins the last point
    // back to the first.
    if (outline > 0) drawPolyline(mask, points, outline, outline, true);
    else drawPolygon(mask, points);
    canvas.composite(mask, color);
  };
}

// Cubic Bezier segments: start, then two controls and an end per segment. Stroked ("width", tapering with two
// values) or, with "fill", the closed shape they outline.
ArtLayer parseCurveLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "points", "width", "fill", "closed", "color", "comment"});
  const std::vector<Point> controls = pointList(node, "points", 4);
  // One segment needs 4 points and two need 7; 5 or 6 leave a remainder of 1 or 2 and are refused.
  if ((controls.size() - 1) % 3 != 0) node.fail("points", "expected a start point and 3 more per segment");
  const auto width = strokeWidths(node, 4);
  // `closed` follows `fill` unless the recipe sets it. It matters only for a stroke, since the
  // filled branch below never reads it.
  const bool fill = node.flag("fill", false), closed = node.flag("closed", fill);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  // Flattened once while parsing, so drawing the layer again does not repeat the work.
  const std::vector<Point> line = flattenBezier(controls, 24);
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    // A filled curve ignores "width".
    if (fill) drawPolygon(mask, line);
    else drawPolyline(mask, line, width.first, width.second, closed);
    canvas.composite(mask, color);
  };
}

}  // namespace ink::tools
