/*
 * Loads m_BootScene during Init when the hub has no AssetManager, which marks a boot not yet run.
 */
#include "game/flow/boot_when_started_directly.hpp"

#include "engine/app/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"

void BootWhenStartedDirectly::Init() {
  QELBehaviour::Init();
  if (!GameManager::Instance().AssetManager) ink::Engine::current().scenes().loadScene(m_BootScene);
}
