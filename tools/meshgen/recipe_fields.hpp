#pragma once
// Readers for the geometric fields of mesh recipes: vectors, point lists, outlines and placements.
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

glm::vec2 vec2Of(const RecipeNode& node);
glm::vec3 vec3Of(const RecipeNode& node);
glm::vec3 vec3Field(const RecipeNode& parent, std::string_view key, glm::vec3 fallback);
// [x, y, z] or one number for all three.
glm::vec3 sizeField(const RecipeNode& parent, std::string_view key, glm::vec3 fallback);
std::vector<glm::vec2> points2(const RecipeNode& parent, std::string_view key, size_t atLeast);
std::vector<glm::vec3> points3(const RecipeNode& parent, std::string_view key, size_t atLeast);
// An outline: a list of [x, y] points, {"rect": [w, h], "corner": r} or {"ellipse": [rx, ry]}, centred unless
// "at": [x, y] moves it.
std::vector<glm::vec2> outlineOf(const RecipeNode& node);
// Translation * rotation (Euler degrees, as the engine applies them) * scale from `position`-like keys.
glm::mat4 placement(const RecipeNode& node, std::string_view positionKey, std::string_view rotationKey,
                    std::string_view scaleKey);
// Turns the Y axis of round shapes onto "axis": "x", "y" (default) or "z".
glm::mat4 axisTurn(const RecipeNode& node);

}  // namespace ink::tools
