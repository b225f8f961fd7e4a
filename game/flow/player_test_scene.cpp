/*
 * Polls the two keys every frame and passes the test clips to the hub's audio manager; without
 * one, key presses do nothing.
 */
#include "game/flow/player_test_scene.hpp"

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

void PlayerTestScene::update() {
  const ink::Input& input = ink::Engine::current().service<ink::Input>();
  AudioManager* audio = GameManager::Instance().AudioManager.get();
  if (!audio) return;
  if (input.getKeyDown("t"))
    for (const auto& clip : audioTest) audio->Play(clip, AudioObjectType::DIALOGUE, 0, true);
  if (input.getKeyDown("y")) {
    // The Y key reads index 1, so fewer than two clips would be out of range. T accepts any
    // number, even none.
    if (audioTest.size() < 2) {
      ink::log::warning("PlayerTestScene on '" + gameObject().name() + "' needs two test clips for the Y key");
      return;
    }
    audio->PlayAtPosition(audioTest[1], {0.0f, 0.0f, 0.0f}, AudioObjectType::DIALOGUE, 0, true, nullptr);
  }
}
