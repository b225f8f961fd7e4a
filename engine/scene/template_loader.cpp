#include "engine/scene/template_loader.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/template.hpp"

namespace ink {

void registerTemplateLoader(Resources& resources, World& world) {
  resources.registerLoader(".prefab", [&world](const std::filesystem::path& file, const std::string&) {
    SceneLoader loader(world, nullptr, file.string());
    GameObject& root = loader.buildTemplate(readJsonFile(file.string()));
    return LoadedAsset{std::make_shared<Template>(root), {}};
  });
}

}  // namespace ink
