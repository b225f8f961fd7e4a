/*
 * Init records the scene and restores the volume, then InitOnComplete hands control back through
 * the hub. Parts that are absent are skipped, so the scene also runs without a player, settings or
 * UI.
 */
#include "game/flow/placeholder_chapter_opening.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "game/player/player_controller.hpp"

void PlaceholderChapterOpening::Init() {
  QELBehaviour::Init();
  GameManager& hub = GameManager::Instance();
  // The name is taken from the scene this object is in, so it needs no setting up per chapter.
  if (const ink::Scene* scene = sceneObject().scene()) hub.CurrentChapter = scene->name();
  if (hub.PlayerSettings) ink::AudioListener::setVolume(hub.PlayerSettings->Volume);
}

void PlaceholderChapterOpening::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  GameManager& hub = GameManager::Instance();
  if (PlayerController* player = hub.Player.get()) {
    player->StopRunning();
    player->Unlock();
  }
  hub.UnlockPause();
  if (hub.UIManager) hub.ShowCrosshair();
  // A death leaves the picture black; a director fades its opening in from there.
  if (hub.ScreenBlocker()) hub.HideScreenBlocker(FADE_IN_SECONDS, 0.0f);
}
