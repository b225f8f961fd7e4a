#pragma once
// An image recipe: a size, a background, and layers painted in order (gradients, grain, ink, shapes, text,
// surface textures, wallpaper, vector drawing). Every random choice comes from the recipe's seed.
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/sprite_sheet.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

using ArtLayer = std::function<void(Canvas&)>;

struct ArtRecipe {
  std::string output;  // resource path under content/, written as .png
  int width = 256, height = 256;
  bool transparent = false;  // keep an alpha channel (UI panels); else opaque RGB
  bool tiled = false;        // a seamless tile: shapes wrap round the edges, noise repeats with the image
  Color background{0, 0, 0, 1};
  std::vector<ArtLayer> layers;
  std::vector<SheetSprite> sprites;  // written as the image's sheet when there are any
};

ArtRecipe parseArtRecipe(const RecipeDocument& doc);
Canvas renderArt(const ArtRecipe& recipe);

}  // namespace ink::tools
