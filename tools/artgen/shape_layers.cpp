// Simple shapes: rounded rectangles (filled or outlined), circles and lines.
#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/shapes.hpp"

namespace ink::tools {

namespace {

// Position may be negative or beyond the image, but the size is limited to 0 to 65536 and has no
// default.
Rect pixelRect(const RecipeNode& node) {
  Rect r{node.number("x"), node.number("y"), node.numberIn("w", 0, 65536), node.numberIn("h", 0, 65536)};
  return r;
}

}  // namespace

// An outline of 0, the default, means a filled rectangle; anything above draws only the band
// inside the edge, so the outer size stays w by h either way.
ArtLayer parseRectLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "x", "y", "w", "h", "radius", "outline", "color", "comment"});
  const Rect rect = pixelRect(node);
  const double radius = node.numberIn("radius", 0, 65536, 0);
  const double outline = node.numberIn("outline", 0, 65536, 0);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  // Everything is captured by value, as the layer runs after node has gone out of use here.
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    if (outline > 0) drawRectOutline(mask, rect, radius, outline);
    else drawRect(mask, rect, radius);
    canvas.composite(mask, color);
  };
}

// The centre may lie outside the image, in which case only the part that reaches the mask shows.
// The radius must be given.
ArtLayer parseCircleLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "x", "y", "radius", "color", "comment"});
  const double x = node.number("x"), y = node.number("y"), r = node.numberIn("radius", 0, 65536);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    drawCircle(mask, x, y, r);
    canvas.composite(mask, color);
  };
}

ArtLayer parseLineLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "from", "to", "width", "color", "comment"});
  // Capturing by reference is fine for this helper because it is called only while parsing; the
  // painting lambda below copies the resulting pairs instead.
  auto point = [&](std::string_view key) {
    const RecipeNode p = node.at(key);
    if (p.size() != 2) p.fail("expected [x, y] in pixels");
    return std::pair{p.at(0).number(), p.at(1).number()};
  };
  const auto a = point("from"), b = point("to");
  // The lower bound keeps a line from having no width at all.
  const double width = node.numberIn("width", 0.1, 4096, 2);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    drawLine(mask, a.first, a.second, b.first, b.second, width);
    canvas.composite(mask, color);
  };
}

}  // namespace ink::tools
