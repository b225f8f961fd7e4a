#pragma once
// A node's baked shading, worked out in the model's space (so a part's "floor" is the model's, whatever node it
// hangs from): "shade" darkens towards the bottom, "darken" near planes, "grime" lays seeded patches.
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "tools/meshlib/mesh_builder.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

void shadeNode(const RecipeNode& node, uint64_t seed, const glm::mat4& toModel, meshlib::MeshBuilder& mesh);

}  // namespace ink::tools
