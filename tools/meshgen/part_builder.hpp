#pragma once
// A recipe part: its shape placed by "at"/"rotate"/"scale", repeated by "array", copied by "mirror", its UVs
// reprojected by "uv" and its vertex colours tinted by "color".
#include <string>

#include "tools/meshgen/node_skin.hpp"
#include "tools/meshlib/mesh_builder.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

// Appends the part to `mesh` in the slot of its "material" (else `defaultMaterial`; a part needs one or the other),
// weighted to its joints when the node is skinned (`skin` not null).
void addPart(const RecipeNode& part, const std::string& defaultMaterial, meshlib::MeshBuilder& mesh, NodeSkin* skin);

}  // namespace ink::tools
