#pragma once
// Where a recipe's result goes: a resource path under content/ (no extension) and how to encode it.
#include <filesystem>
#include <string>

#include "tools/toolkit/audio_writer.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct AudioOutputSpec {
  std::string resource;  // e.g. "Audio/SFX/Door/SFX_Door_Open_01"
  EncodeSettings encode;
  std::filesystem::path fileUnder(const std::filesystem::path& contentDir) const;
};

// Reads "output" (required), "format" ("ogg" or "wav") and "quality" (Vorbis, 0..10 as oggenc counts it).
AudioOutputSpec parseAudioOutput(const RecipeNode& recipe);
// Rejects absolute paths, "..", backslashes and extensions in a resource path; `field` names it in the error.
void checkResourcePath(const RecipeNode& recipe, std::string_view field, const std::string& resource);

}  // namespace ink::tools
