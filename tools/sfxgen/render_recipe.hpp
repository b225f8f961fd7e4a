#pragma once
// Picks the renderer a recipe asks for ("kind": "sfx", the default, or "music").
#include "tools/toolkit/audio_buffer.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

AudioBuffer renderRecipe(const RecipeDocument& doc);

}  // namespace ink::tools
