// Another image recipe painted into this one, moved, scaled and faded: a character drawn once appears on several
// posters, signs and the cutout print.
#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"

namespace ink::tools {
namespace {

// Depth of image recipes being parsed, shared by the recursive calls that run from parseImageLayer
// through parseArtRecipe and back.
int& nesting() {
  static int depth = 0;
  return depth;
}

// Straight-alpha source sampled bilinearly with its colours weighted by alpha, so clear texels add no fringe.
Color sample(const Canvas& src, double x, double y) {
  // Texel centres lie at half positions, so x = 2.0 becomes 1.5 and mixes texels 1 and 2 equally.
  // Clamping holds the edge texels.
  x = std::clamp(x - 0.5, 0.0, src.width() - 1.0);
  y = std::clamp(y - 0.5, 0.0, src.height() - 1.0);
  const int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, src.width() - 1), y1 = std::min(y0 + 1, src.height() - 1);
  const double tx = x - x0, ty = y - y0;
  double r = 0, g = 0, b = 0, a = 0;
  const std::pair<int, int> at[] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  const double w[] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  for (int i = 0; i < 4; ++i) {
    const Color& c = src.at(at[i].first, at[i].second);
    r += c.r * c.a * w[i], g += c.g * c.a * w[i], b += c.b * c.a * w[i], a += c.a * w[i];
  }
  if (a <= 1e-6) return {0, 0, 0, 0};
  return {float(r / a), float(g / a), float(b / a), float(a)};
}

}  // namespace

ArtLayer parseImageLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "recipe", "x", "y", "scale", "opacity", "flip", "comment"});
  const std::string file = node.text("recipe");
  // Tested before the file is loaded, so a recipe that includes itself stops here instead of
  // recursing without end.
  if (nesting() >= 4) node.fail("recipe", "images nested more than 4 deep (does a recipe include itself?)");
  ++nesting();
  // The returned function shares ownership, so the inner recipe lives as long as the layer and
  // copying the function does not copy the recipe.
  std::shared_ptr<const ArtRecipe> inner;
  try {
    inner = std::make_shared<const ArtRecipe>(parseArtRecipe(RecipeDocument::load(ctx.recipeFolder / file)));
  } catch (...) {
    // The count must drop on failure too, or later recipes would start with less depth to spare.
    --nesting();
    throw;
  }
  --nesting();
  const double x = node.number("x", 0), y = node.number("y", 0);
  const double scale = node.numberIn("scale", 0.01, 100, 1), opacity = node.numberIn("opacity", 0, 1, 1);
  const bool flip = node.flag("flip", false);
  return [=](Canvas& canvas) {
    // The inner image is rendered at its own size with its own background, so it needs a clear one
    // for this canvas to show through.
    const Canvas src = renderArt(*inner);
    // Rounds up to keep a partly covered last pixel: 10 * 0.25 gives 3.
    const int w = int(std::ceil(src.width() * scale)), h = int(std::ceil(src.height() * scale));
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        // floor moves a negative position consistently left or up, so -0.5 becomes -1, where a
        // plain cast would give 0.
        const int tx = int(std::floor(x)) + i, ty = int(std::floor(y)) + j;
        if (tx < 0 || ty < 0 || tx >= canvas.width() || ty >= canvas.height()) continue;
        // Works back from each target pixel to the source, so enlarging leaves no holes. At scale
        // 2, target pixel 0 reads source position 0.25; a flip measures that from the right edge.
        const double sx = (i + 0.5) / scale;
        const Color c = sample(src, flip ? src.width() - sx : sx, (j + 0.5) / scale);
        canvas.blend(tx, ty, c, float(opacity));
      }
  };
}

}  // namespace ink::tools
