#pragma once
// One reader per shape of a mesh recipe's part: it checks the part's shape fields and builds the shape, around its
// own origin, into a bare builder.
#include <string_view>
#include <vector>

#include "tools/meshlib/mesh_builder.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

// The shape names a part's "shape" may take.
const std::vector<std::string_view>& shapeNames();
// The fields the named shape reads (beside the fields every part has).
std::vector<std::string_view> shapeFields(std::string_view shape);
meshlib::MeshBuilder buildShape(const RecipeNode& part, std::string_view shape);

}  // namespace ink::tools
