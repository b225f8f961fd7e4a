/*
 * Gathers object ids by walking the scene's JSON directly, without building any objects. The file
 * is looked up by scene name, parsed, and its object tree walked depth first into one set, so a
 * repeated id appears once.
 */
#include "game/autoplay/scene_ids.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/scene_index.hpp"
#include "engine/scene/scene_loader.hpp"

namespace autoplay {

namespace {
// Entries of an unexpected type are skipped, and an object without a string id still has its
// children searched.
void collect(const nlohmann::json& objects, std::set<std::string>& out) {
  if (!objects.is_array()) return;
  for (const nlohmann::json& o : objects) {
    if (!o.is_object()) continue;
    if (auto id = o.find("id"); id != o.end() && id->is_string()) out.insert(id->get<std::string>());
    if (auto children = o.find("children"); children != o.end()) collect(*children, out);
  }
}
}  // namespace

std::optional<std::set<std::string>> sceneIds(const std::filesystem::path& contentRoot, const std::string& scene) {
  const std::string file = ink::SceneIndex::find(contentRoot, scene);
  // An unknown scene gives nullopt, whereas a known one without ids gives an empty set.
  if (file.empty()) return std::nullopt;
  const nlohmann::json document = ink::readJsonFile(file);  // LoadError is a runtime_error naming the file
  std::set<std::string> ids;
  if (document.is_object())
    if (auto objects = document.find("objects"); objects != document.end()) collect(*objects, ids);
  return ids;
}

}  // namespace autoplay
