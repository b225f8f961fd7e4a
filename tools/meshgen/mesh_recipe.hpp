#pragma once
// Mesh recipes (content/recipes/meshes/*.json): a tree of named nodes, each made of parts (shapes with a material,
// a placement, arrays and mirrors), written as one glTF model. See tools/README.md for the fields.
#include <string>

#include "tools/meshlib/model.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct MeshRecipe {
  std::string output;  // resource path of the model, without extension
  meshlib::Model model;
};

MeshRecipe parseMeshRecipe(const RecipeDocument& doc);

}  // namespace ink::tools
