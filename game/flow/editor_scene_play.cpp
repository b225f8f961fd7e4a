/*
 * Prepares a scene for play during Init, then disposes itself. An unset AssetManager on the hub
 * selects the full set-up; otherwise only the listener is switched.
 */
#include "game/flow/editor_scene_play.hpp"

#include <stdexcept>
#include <string>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/template.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/boot/initialize_game.hpp"
#include "game/flow/game_manager.hpp"

void EditorScenePlay::Init() {
  QELBehaviour::Init();
  Dispose();  // the object leaves at the end of the frame; the set-up below still runs
  GameManager& hub = GameManager::Instance();
  if (!hub.AssetManager) {
    CopyVisualControls();
    QEL::Core::InitializeGame::Initialize();
  }
  // Tested after the branch, because Initialize() may only just have filled in the hub's
  // AudioManager.
  if (hub.AudioManager) hub.AudioManager->ListenerSetActive(false);
}

void EditorScenePlay::CopyVisualControls() {
  auto visuals = ink::Engine::current().resources().load<ink::Template>(kVisualControlsPath);
  // A missing or empty template throws here, before any service is built.
  if (!visuals || !visuals->root())
    throw std::runtime_error(std::string("EditorScenePlay: no template at '") + kVisualControlsPath + "'");
  ink::GameObject& copy = ink::instantiate(*visuals->root());
  copy.setName(visuals->root()->name());
}
