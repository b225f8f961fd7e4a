/*
 * Builds Template assets from .prefab files and looks them up by path, going through the resource
 * store for both.
 */
#include "engine/scene/template_loader.hpp"

#include <nlohmann/json.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/template.hpp"

namespace ink {

std::shared_ptr<Template> loadTemplate(std::string_view path) {
  Resources& resources = Engine::current().resources();
  if (auto file = resources.load<Template>(path)) return file;
  // Reached when the path is not itself a Template; the first sub-asset that is one wins.
  for (auto& part : resources.loadSubAssets(path))
    if (auto tree = std::dynamic_pointer_cast<Template>(part)) return tree;
  return nullptr;
}

void registerTemplateLoader(Resources& resources, World& world) {
  // The world is captured by reference, so it must outlive this registration.
  resources.registerLoader(".prefab", [&world](const std::filesystem::path& file, const std::string&) {
    SceneLoader loader(world, nullptr, file.string());
    GameObject& root = loader.buildTemplate(readJsonFile(file.string()));
    return LoadedAsset{std::make_shared<Template>(root), {}};
  });
}

}  // namespace ink
