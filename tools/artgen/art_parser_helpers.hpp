#pragma once
// Field readers shared by the image layer parsers.
#include <utility>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

// "#rrggbb", "#rrggbbaa", or [r, g, b(, a)] in 0..1.
Color parseColor(const RecipeNode& node);
Color colorField(const RecipeNode& parent, std::string_view key, Color fallback);
// [min, max] with min <= max, both inside [lo, hi]; a single number means min = max.
std::pair<double, double> rangeField(const RecipeNode& parent, std::string_view key, double lo, double hi,
                                     std::pair<double, double> fallback);
// One number, or [a, b] in either order (a stroke's start and end width), both inside [lo, hi].
std::pair<double, double> pairField(const RecipeNode& parent, std::string_view key, double lo, double hi,
                                    std::pair<double, double> fallback);
// [x, y, w, h] in pixels.
Rect rectField(const RecipeNode& parent, std::string_view key, Rect fallback);

}  // namespace ink::tools
