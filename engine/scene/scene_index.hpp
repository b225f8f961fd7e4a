#pragma once
// Finds scene files (*.scene) under the content folder by scene name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ink::SceneIndex {

// The file of the named scene (exact name first, then ignoring case), or "" when there is none.
std::string find(const std::filesystem::path& contentRoot, std::string_view name);
// Every scene name, sorted.
std::vector<std::string> all(const std::filesystem::path& contentRoot);

}  // namespace ink::SceneIndex
