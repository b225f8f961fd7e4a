/*
 * The work is split over two stages: Init gathers the active objects outside this one's own
 * branch, destroys them and then disposes the hub, and InitOnComplete starts the routine that
 * loads the boot scene. This object has to outlive the sweep, because that routine runs on it.
 */
#include "game/flow/game_reset.hpp"

#include "engine/app/engine.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"

void GameReset::Init() {
  QELBehaviour::Init();
  CollectSceneObjects();
  GameManager& hub = GameManager::Instance();
  // The volume is read before the hub is disposed further down.
  if (hub.PlayerSettings) ink::AudioListener::setVolume(hub.PlayerSettings->Volume);
  // The tweening library keeps no scene object of its own here, so nothing collected needs sparing.
  for (const auto& object : m_SceneObjects)
    if (object) ink::destroy(*object);
  hub.Dispose();
  hub.isGameLoaded = true;
}

void GameReset::CollectSceneObjects() {
  // Objects are gathered first and destroyed later, so the world is not changed while it is being
  // walked.
  m_SceneObjects.clear();
  ink::GameObject& own = sceneObject();
  ink::Engine::current().world().forEachObject([&](ink::GameObject& object) {
    if (!object.activeInHierarchy() || &object == &own || object.transform().isChildOf(own.transform())) return;
    m_SceneObjects.emplace_back(&object);
  });
}

void GameReset::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  startRoutine(LoadBootScene());
}

ink::Routine GameReset::LoadBootScene() {
  m_Async = ink::Engine::current().scenes().loadSceneAsync(kBootScene, ink::LoadSceneMode::Single);
  m_Async->allowSceneActivation = false;
  // The scene is let in at the end of a frame, once progress reaches 0.9. A failed load ends the
  // loop without activation.
  while (!m_Async->failed()) {
    co_await ink::wait::endOfFrame();
    if (m_Async->progress() >= 0.9f) {
      m_Async->allowSceneActivation = true;
      co_return;
    }
  }
}

void GameReset::OnDisposed() {
  m_SceneObjects.clear();
  m_Async = nullptr;
  QELBehaviour::OnDisposed();
}
