#pragma once
// One parser per image layer type; each reads its fields and returns the painting step.
#include <cstdint>
#include <filesystem>

#include "tools/artgen/art_recipe.hpp"

namespace ink::tools {

struct LayerContext {
  int width = 0, height = 0;
  uint64_t seed = 0;  // this layer's own stream, from the recipe seed and the layer's place
  std::filesystem::path recipeFolder;
};

ArtLayer parseGradientLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseVignetteLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseGrainLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseBlotsLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseDripsLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseRectLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseCircleLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseLineLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseTextLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseNoiseLayer(const RecipeNode& node, const LayerContext& ctx);  // also "grime" and "rust"
ArtLayer parseWoodLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseBricksLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseWallpaperLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseEllipseLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parsePolygonLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseCurveLayer(const RecipeNode& node, const LayerContext& ctx);
ArtLayer parseImageLayer(const RecipeNode& node, const LayerContext& ctx);  // another recipe, placed and scaled
ArtLayer parseBlurLayer(const RecipeNode& node, const LayerContext& ctx);   // of everything painted before it

}  // namespace ink::tools
