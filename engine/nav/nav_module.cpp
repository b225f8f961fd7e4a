#include "engine/nav/nav_module.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_exclude.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/nav/navmesh_file.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink {

void installNavModule(Engine& engine) {
  registerComponent<NavSurface>("NavSurface");
  registerComponent<NavExclude>("NavExclude");
  registerComponent<NavAgent>("NavAgent");
  // Read as bytes only: the surface decodes them, so a damaged file is its error to report, with the scene's name.
  engine.resources().registerLoader(".navmesh", [](const std::filesystem::path& file, const std::string&) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    auto asset = std::make_shared<NavMeshFile>();
    asset->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return LoadedAsset{asset, {}};
  });
  Navigation& navigation = engine.service<Navigation>();
  engine.addHook(Phase::Update, [&navigation, &engine] { navigation.update(engine.time().deltaTime()); });
}

}  // namespace ink
