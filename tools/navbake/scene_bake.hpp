#pragma once
// Loads a scene the way the game does and stores the navigation mesh of each NavSurface in it under the content
// folder (the surface's file key plus ".navmesh"), rewriting a file only when its bytes change.
#include <filesystem>
#include <string>
#include <vector>

namespace ink::tools {

// One report line per surface ("wrote FILE (N polygons, T ms)" or "unchanged FILE ..."); none for a scene without a
// surface. Throws std::exception with a message on a bad scene or a failed bake.
std::vector<std::string> bakeSceneNavigation(const std::filesystem::path& content, const std::filesystem::path& sceneFile);

}  // namespace ink::tools
