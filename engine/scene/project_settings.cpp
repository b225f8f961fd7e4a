/*
 * Defines the layers listed in the project's JSON settings, logging standard exceptions so that
 * startup values stay usable.
 */
#include "engine/scene/project_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/layers.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_loader.hpp"

namespace ink {

void applyProjectSettings(const std::filesystem::path& contentRoot) {
  const auto file = contentRoot / "ProjectSettings" / "TagsAndLayers.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  try {
    nlohmann::json doc = readJsonFile(file.string());
    const nlohmann::json layerNames = doc.value("layers", nlohmann::json::object());
    // Keys are text, so "8" becomes layer 8; a non-numeric key throws and ends the loop, while
    // layers defined before it stay.
    for (const auto& [index, name] : layerNames.items()) layers::define(std::stoi(index), name.get<std::string>());
  } catch (const std::exception& e) {
    log::error(file.string() + ": " + e.what());
  }
}

}  // namespace ink
