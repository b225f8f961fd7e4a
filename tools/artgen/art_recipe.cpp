/*
 * Turns a recipe document into an ArtRecipe and paints it. Parsing checks the image's own fields
 * first, then hands each layer node to the parser registered for its type, which returns a
 * function that paints on a canvas. Rendering fills a canvas with the background and calls those
 * functions in recipe order.
 */
#include "tools/artgen/art_recipe.hpp"

#include <map>

#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/toolkit/output_spec.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

namespace {

using LayerParser = ArtLayer (*)(const RecipeNode&, const LayerContext&);

// Built once, on the first call. A new layer type needs an entry here to be usable, and the error
// for an unknown type lists these names in alphabetical order. Three names share the noise parser,
// which receives the whole node, type included.
const std::map<std::string, LayerParser>& layerParsers() {
  static const std::map<std::string, LayerParser> parsers{
      {"gradient", parseGradientLayer}, {"vignette", parseVignetteLayer}, {"grain", parseGrainLayer},
      {"blots", parseBlotsLayer},       {"drips", parseDripsLayer},       {"rect", parseRectLayer},
      {"circle", parseCircleLayer},     {"line", parseLineLayer},         {"text", parseTextLayer},
      {"noise", parseNoiseLayer},       {"grime", parseNoiseLayer},       {"rust", parseNoiseLayer},
      {"wood", parseWoodLayer},         {"bricks", parseBricksLayer},     {"wallpaper", parseWallpaperLayer},
      {"ellipse", parseEllipseLayer},   {"polygon", parsePolygonLayer},   {"curve", parseCurveLayer},
      {"image", parseImageLayer},       {"blur", parseBlurLayer}};
  return parsers;
}

}  // namespace

ArtRecipe parseArtRecipe(const RecipeDocument& doc) {
  const RecipeNode root = doc.root();
  root.onlyKeys({"output", "width", "height", "transparent", "tile", "background", "seed", "layers", "sprites",
                 "comment"});
  ArtRecipe recipe;
  recipe.output = root.text("output");
  checkResourcePath(root, "output", recipe.output);
  recipe.width = static_cast<int>(root.integer("width", recipe.width));
  recipe.height = static_cast<int>(root.integer("height", recipe.height));
  if (recipe.width < 1 || recipe.width > 4096) root.fail("width", "must be from 1 to 4096 pixels");
  if (recipe.height < 1 || recipe.height > 4096) root.fail("height", "must be from 1 to 4096 pixels");
  recipe.transparent = root.flag("transparent", false);
  recipe.tiled = root.flag("tile", false);
  // Without an explicit background, a transparent image starts clear and an opaque one starts
  // black.
  recipe.background = colorField(root, "background", recipe.transparent ? Color{0, 0, 0, 0} : Color{0, 0, 0, 1});
  const int64_t seed = root.integer("seed", 1);
  // Must come before the cast to unsigned below, which would turn -1 into a huge seed.
  if (seed < 0) root.fail("seed", "must not be negative");
  const RecipeNode layers = root.at("layers");
  for (size_t i = 0; i < layers.size(); ++i) {
    const RecipeNode layer = layers.at(i);
    const std::string type = layer.text("type");
    auto it = layerParsers().find(type);
    if (it == layerParsers().end()) {
      std::string known;
      for (const auto& [name, parser] : layerParsers()) known += (known.empty() ? "" : ", ") + name;
      layer.fail("type", "unknown layer type \"" + type + "\" (expected one of: " + known + ")");
    }
    // The layer's seed depends on its position, so inserting or moving a layer changes the random
    // detail of the layers that shift, while those before it keep theirs.
    const LayerContext ctx{recipe.width, recipe.height, SeededNoise::derive(static_cast<uint64_t>(seed), i + 1),
                           doc.folder()};
    recipe.layers.push_back(it->second(layer, ctx));
  }
  // Sprites are read after the size has been checked, since they are parsed against it.
  recipe.sprites = parseSprites(root, recipe.width, recipe.height);
  return recipe;
}

Canvas renderArt(const ArtRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height, recipe.background, recipe.tiled);
  // Order matters: each layer works on what the earlier ones left, and a blur softens only those.
  for (const auto& layer : recipe.layers) layer(canvas);
  return canvas;
}

}  // namespace ink::tools
