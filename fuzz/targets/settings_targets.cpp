/*
 * Writes each input as a project settings file in an emptied content folder and hands it to the
 * matching settings loader, without building an engine.
 */
#include "fuzz/targets/settings_targets.hpp"

#include <array>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/display/quality_settings.hpp"
#include "engine/input/input_settings.hpp"
#include "engine/scene/project_settings.hpp"
#include "fuzz/targets/workspace.hpp"

namespace ink::fuzz {

namespace {
std::filesystem::path placeSetting(std::string_view name, Input input) {
  return Workspace::write(Workspace::get().freshFolder("content"), std::string("ProjectSettings/") + std::string(name),
                          input);
}
}  // namespace

void runTagsAndLayers(Input input) {
  // Layer names are process-wide: the next input starts from the same ones.
  std::array<std::string, 32> before;
  // Saved before the input is applied, since it may rename any of the 32 layers.
  for (int i = 0; i < 32; ++i) before[i] = layers::layerToName(i);
  const auto file = placeSetting("TagsAndLayers.json", input);
  // Two steps up from content/ProjectSettings/TagsAndLayers.json is content, the folder this call
  // expects.
  applyProjectSettings(file.parent_path().parent_path());
  for (int i = 0; i < 32; ++i) layers::define(i, before[i]);
}

void runInputAxes(Input input) { loadInputSettings(placeSetting("InputAxes.json", input)); }

void runQualitySettings(Input input) { loadQualitySettings(placeSetting("QualitySettings.json", input)); }

}  // namespace ink::fuzz
