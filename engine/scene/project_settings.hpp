#pragma once
#include <filesystem>
namespace ink {
// Reads ProjectSettings/TagsAndLayers.json from the content folder: the names of the user layers
// ({"layers": {"8": "Weapon", ...}}). A missing file leaves the built-in layers; a bad one is logged.
void applyProjectSettings(const std::filesystem::path& contentRoot);
}  // namespace ink
