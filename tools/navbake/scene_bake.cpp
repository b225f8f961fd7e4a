/*
 * Starts an engine with the game's modules on the content folder, loads one scene and bakes the
 * surfaces that belong to it. Each mesh is written before the next surface is baked, so an
 * exception partway leaves the earlier files on disk.
 */
#include "tools/navbake/scene_bake.hpp"

#include <chrono>
#include <stdexcept>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tools/toolkit/output_file.hpp"

namespace ink::tools {

namespace fs = std::filesystem;

std::vector<std::string> bakeSceneNavigation(const fs::path& content, const fs::path& sceneFile) {
  EngineConfig config;
  config.contentRoot = content;
  config.seeded = true;
  Engine engine(config);
  inktide::installModules(engine);
  // Only the stem counts: "some/folder/dock.json" asks for the scene "dock", and the given folder
  // and extension are dropped.
  const std::string name = sceneFile.stem().string();
  Scene& scene = engine.scenes().loadSceneImmediately(name);
  std::vector<std::string> lines;
  std::vector<std::string> keys;
  for (NavSurface* surface : engine.world().findObjectsOfType<NavSurface>()) {
    // The search covers the whole world, so surfaces that belong to another scene are skipped
    // here.
    if (surface->gameObject().scene() != &scene) continue;
    const std::string key = surface->fileKey();
    // Checked before the bake, since a second surface with the same key would overwrite the mesh
    // just stored for the first.
    for (const std::string& k : keys)
      if (k == key) throw std::runtime_error("two NavSurfaces store their mesh at " + key);
    keys.push_back(key);
    const auto started = std::chrono::steady_clock::now();
    const NavSurface::StoredBake baked = surface->bakeForStorage();
    if (!baked.error.empty()) throw std::runtime_error("the bake failed: " + baked.error);
    // Taken before the write, so the reported time leaves out disk access.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const fs::path file = content / (key + ".navmesh");
    const bool changed =
        writeOutputFile(file, std::string_view(reinterpret_cast<const char*>(baked.file.data()), baked.file.size()));
    lines.push_back((changed ? "wrote " : "unchanged ") + file.string() + " (" + std::to_string(baked.polygons) +
                    " polygons, " + std::to_string(static_cast<long>(ms)) + " ms)");
  }
  return lines;
}

}  // namespace ink::tools
