#pragma once
// The object ids a scene file declares, read from the file itself so a beats file can be checked before the scene
// is ever loaded.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace autoplay {

// Every "id" of the objects and their children in the named scene's file; nullopt when there is no such scene.
// Throws std::runtime_error when the file cannot be read or parsed.
std::optional<std::set<std::string>> sceneIds(const std::filesystem::path& contentRoot, const std::string& scene);

}  // namespace autoplay
