#pragma once
// Typed values of a level description: vectors, ranges, colours, rotations, field overrides.
#include <string>
#include <string_view>

#include "tools/levelgen/description/level.hpp"
#include "tools/toolkit/recipe.hpp"

namespace levelgen::read {

using ink::tools::RecipeNode;

glm::vec3 vec3(const RecipeNode& node);
glm::vec3 vec3(const RecipeNode& parent, std::string_view key, glm::vec3 fallback);
Range range(const RecipeNode& node);  // [min, max] with min < max
glm::vec4 colour(const RecipeNode& node);
// A yaw in degrees, or Euler angles [x, y, z].
glm::vec3 rotation(const RecipeNode& parent, std::string_view key);
// "at", "rotation" and "scale" of an entry.
Placement placement(const RecipeNode& node);
// {"[Child/Path/]Type": {"m_Field": value, ...}, ...}
FieldOverrides overrides(const RecipeNode& parent, std::string_view key);
// A required id: letters, digits, '_' and '-', unique names are checked later.
std::string id(const RecipeNode& node);
Origin origin(const RecipeNode& node);
// A resource path: relative, no extension, no backslashes.
std::string resourcePath(const RecipeNode& parent, std::string_view key, std::string_view fallback);
Surface surface(const RecipeNode& parent, std::string_view key, Surface fallback);

}  // namespace levelgen::read
