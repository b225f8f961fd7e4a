#pragma once
// Reads a level description (`<Scene>.level.json`, JSON with comments). A malformed entry throws RecipeError naming
// the file and the field; whether the parts fit together (rooms that meet, openings on a shared wall, references
// that resolve) is the planner's and the validator's business.
#include <filesystem>
#include <string_view>

#include "tools/levelgen/description/level.hpp"
#include "tools/toolkit/recipe.hpp"

namespace levelgen {

Level readLevel(const ink::tools::RecipeDocument& doc);
Level readLevelFile(const std::filesystem::path& file);

}  // namespace levelgen
