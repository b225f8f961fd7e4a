// Whole-image layers: gradient, vignette, grain.
#include <algorithm>

#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/fills.hpp"

namespace ink::tools {

// Both ways of writing the colours, a "stops" list or a "from" and "to" pair, end up as
// spec.stops, so paintGradient handles a single form. Settings the recipe omits keep the defaults
// of GradientSpec.
ArtLayer parseGradientLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "kind", "angle", "center", "radius", "stops", "from", "to", "comment"});
  GradientSpec spec;
  spec.radial = node.choice("kind", {"linear", "radial"}, "linear") == "radial";
  spec.angle = node.numberIn("angle", -360, 360, spec.angle);
  if (node.has("center")) {
    const RecipeNode c = node.at("center");
    if (c.size() != 2) c.fail("expected [x, y] as fractions of the image size");
    spec.centerX = c.at(0).number();
    spec.centerY = c.at(1).number();
  }
  spec.radius = node.numberIn("radius", 0.01, 10, spec.radius);
  // When "stops" is present, "from" and "to" are accepted but not read.
  if (node.has("stops")) {
    const RecipeNode stops = node.at("stops");
    for (size_t i = 0; i < stops.size(); ++i) {
      const RecipeNode stop = stops.at(i);
      if (stop.size() != 2) stop.fail("expected [position, colour]");
      const double pos = stop.at(0).number();
      if (pos < 0 || pos > 1) stop.at(0).fail("position must be from 0 to 1");
      // Each position is compared with the one before, so the list reaches the painter in order.
      // Equal positions pass: 0.5 after 0.5 is accepted, 0.4 after 0.5 is not.
      if (!spec.stops.empty() && pos < spec.stops.back().position) stop.at(0).fail("positions must not go backwards");
      spec.stops.push_back({pos, parseColor(stop.at(1))});
    }
    // Checked after the loop, since an empty list never enters it.
    if (spec.stops.empty()) stops.fail("needs at least one stop");
  } else {
    spec.stops = {{0.0, parseColor(node.at("from"))}, {1.0, parseColor(node.at("to"))}};
  }
  // The capture copies spec with its list of stops, so the layer does not depend on the parsed
  // recipe.
  return [spec](Canvas& canvas) { paintGradient(canvas, spec); };
}

ArtLayer parseVignetteLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "color", "strength", "radius", "softness", "comment"});
  const Color color = colorField(node, "color", Color{0, 0, 0, 1});
  const double strength = node.numberIn("strength", 0, 1, 0.6);
  const double radius = node.numberIn("radius", 0, 2, 0.45);
  // The lower bound is above zero, so a recipe cannot ask for a completely hard edge.
  const double softness = node.numberIn("softness", 0.001, 2, 0.6);
  return [=](Canvas& canvas) { paintVignette(canvas, color, strength, radius, softness); };
}

ArtLayer parseGrainLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "amount", "monochrome", "comment"});
  const double amount = node.numberIn("amount", 0, 1, 0.03);
  const bool mono = node.flag("monochrome", true);
  // The seed is taken by value at parse time, so each paint of this layer passes the same one to
  // paintGrain.
  const uint64_t seed = ctx.seed;
  return [=](Canvas& canvas) { paintGrain(canvas, amount, mono, seed); };
}

}  // namespace ink::tools
