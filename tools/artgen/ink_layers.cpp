// Ink: seeded blots with splashes and drips, and curtains of drips running down from an edge.
#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

namespace {

// The chance that a blot grows a drip, with the pixel ranges from which the length and width of
// that drip are drawn. The ranges here also stand in for a recipe that leaves out "length" or
// "width".
struct DripSpec {
  double chance = 0.0;
  std::pair<double, double> length{20, 80}, width{3, 8};
};

DripSpec parseDripSpec(const RecipeNode& parent, std::string_view key, double defaultChance) {
  DripSpec spec;
  spec.chance = defaultChance;
  // Without the key the caller's chance holds, which for blots is 0.
  if (!parent.has(key)) return spec;
  const RecipeNode node = parent.at(key);
  node.onlyKeys({"chance", "length", "width"});
  // Once the key is present the default chance rises to 1, so a recipe that names "drips" without
  // a chance gets them at full rate.
  spec.chance = node.numberIn("chance", 0, 1, 1);
  spec.length = rangeField(node, "length", 0, 4096, spec.length);
  spec.width = rangeField(node, "width", 0.5, 256, spec.width);
  return spec;
}

}  // namespace

ArtLayer parseBlotsLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "count", "color", "area", "radius", "roughness", "drips", "comment"});
  const auto count = node.integer("count", 5);
  if (count < 0 || count > 10000) node.fail("count", "must be from 0 to 10000");
  const Color color = colorField(node, "color", Color{0.02f, 0.02f, 0.03f, 1});
  const Rect area = rectField(node, "area", Rect{0, 0, double(ctx.width), double(ctx.height)});
  const auto radius = rangeField(node, "radius", 0.5, 4096, {8, 40});
  const double roughness = node.numberIn("roughness", 0, 1, 0.35);
  const DripSpec drips = parseDripSpec(node, "drips", 0.0);
  const uint64_t seed = ctx.seed;
  // The layer captures copies, because node and ctx are only references and painting happens after
  // parsing. Building the noise inside the lambda restarts it from the seed, so painting twice
  // gives the same blots.
  return [=](Canvas& canvas) {
    SeededNoise noise(seed);
    Mask mask = canvas.mask();
    for (int64_t i = 0; i < count; ++i) {
      // One noise sequence feeds the whole loop, and drawBlot advances it too, so adding or moving
      // a draw changes every blot after it.
      const double x = noise.range(area.x, area.x + area.w), y = noise.range(area.y, area.y + area.h);
      const double r = noise.range(radius.first, radius.second);
      drawBlot(mask, x, y, r, roughness, noise);
      // The drip starts at the height of the blot's centre, so r is added to carry it past the
      // ink: with r = 20 and a drawn length of 50 it is 70 long and ends 50 below the nominal
      // edge.
      if (noise.unit() < drips.chance)
        drawDrip(mask, x + noise.range(-0.4, 0.4) * r, y, r + noise.range(drips.length.first, drips.length.second),
                 noise.range(drips.width.first, drips.width.second));
    }
    // The blots share one mask and the colour is laid on once, so a translucent ink is not applied
    // again where blots overlap.
    canvas.composite(mask, color);
  };
}

ArtLayer parseDripsLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "count", "color", "area", "length", "width", "comment"});
  const auto count = node.integer("count", 12);
  if (count < 0 || count > 10000) node.fail("count", "must be from 0 to 10000");
  const Color color = colorField(node, "color", Color{0.02f, 0.02f, 0.03f, 1});
  // Drips start at random points of the area and run down from there.
  const Rect area = rectField(node, "area", Rect{0, 0, double(ctx.width), 0});
  const auto length = rangeField(node, "length", 0, 4096, {30, 160});
  const auto width = rangeField(node, "width", 0.5, 256, {4, 12});
  const uint64_t seed = ctx.seed;
  return [=](Canvas& canvas) {
    SeededNoise noise(seed);
    Mask mask = canvas.mask();
    // A tall area is filled as a band joining the drips' heads, as ink pooling along an edge would.
    if (area.h > 0) drawRect(mask, area, 0);
    for (int64_t i = 0; i < count; ++i) {
      const double x = noise.range(area.x, area.x + area.w), y = noise.range(area.y, area.y + area.h);
      // The head sits one pixel above the drawn point: with the default area it starts at -1, just
      // outside the image, and a length of 30 ends at 29.
      drawDrip(mask, x, y - 1, noise.range(length.first, length.second), noise.range(width.first, width.second));
    }
    canvas.composite(mask, color);
  };
}

}  // namespace ink::tools
