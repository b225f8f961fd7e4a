// Scene and template files, built with every component type of the game over a copy of the shipped content (so
// templates and assets they name resolve), then run for a few frames.
#include "fuzz/targets/scene_targets.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template.hpp"
#include "fuzz/targets/workspace.hpp"

namespace ink::fuzz {

namespace {
constexpr int kFrames = 3;

// Writes the input under the copied content's "Fuzz" folder, which holds nothing else.
const std::filesystem::path& placeInGameContent(std::string_view relative, Input input) {
  const std::filesystem::path& content = Workspace::get().gameContent();
  std::error_code ignored;
  std::filesystem::remove_all(content / "Fuzz", ignored);
  Workspace::write(content, relative, input);
  return content;
}
}  // namespace

void runSceneFile(Input input) {
  const auto& content = placeInGameContent("Fuzz/FuzzInput.scene", input);
  {
    auto engine = makeGameEngine(content);
    if (engine->scenes().loadScene("FuzzInput")) engine->runFrames(kFrames);
  }
  forgetGameState();
}

void runTemplateFile(Input input) {
  const auto& content = placeInGameContent("Fuzz/FuzzInput.prefab", input);
  {
    auto engine = makeGameEngine(content);
    if (auto stored = engine->resources().load<Template>("Fuzz/FuzzInput"); stored && stored->root()) {
      instantiate(*stored->root());
      engine->runFrames(kFrames);
    }
  }
  forgetGameState();
}

}  // namespace ink::fuzz
