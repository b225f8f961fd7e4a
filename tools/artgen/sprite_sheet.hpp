#pragma once
// The sprites an image recipe cuts its picture into, written beside the PNG as "<name>.sheet.json" (the form the
// engine's image loader reads), so the picture and its sheet always come from one recipe.
#include <string>
#include <vector>

#include "tools/artgen/shapes.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct SheetSprite {
  std::string name;
  Rect rect;  // pixels from the image's top-left
  double pivotX = 0.5, pivotY = 0.5;
  double border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels
};

// The recipe's "sprites" list (none when absent): each {"name", "rect": [x, y, w, h], "pivot", "border"}, inside
// the image, names unique.
std::vector<SheetSprite> parseSprites(const RecipeNode& root, int width, int height);
// The sheet file's text: one sprite a line, fixed number format.
std::string sheetJson(const std::vector<SheetSprite>& sprites);

}  // namespace ink::tools
