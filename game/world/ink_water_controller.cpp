/*
 * Adds sound and a button change to the base class's wading. InitOnComplete starts one ambience
 * voice and then subscribes to the volumes, whose events reach the Enter and Exit overrides here.
 * In two of the volumes that same voice is also attached to the player, and released on exit.
 */
#include "game/world/ink_water_controller.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/prop_motion.hpp"

void InkWaterController::InitOnComplete() {
  InkWaterVolumes::InitOnComplete();
  PropMotion::Require(m_HallwayAudioPos, *this, "m_HallwayAudioPos");
  if (AudioManager* audio = GameManager::Instance().AudioManager.get()) {
    const glm::vec3 at = m_HallwayAudioPos ? m_HallwayAudioPos->position() : node().position();
    m_AudioObject = audio->PlayAtPosition(AMBIENCE_CLIP, at, AudioObjectType::AMBIENCE, -1, false);
  }
  // Comes last, so an Enter finds the ambience handle already set.
  AddListeners();
}

bool InkWaterController::CarriesAmbience(const EventTrigger& trigger) const {
  // Compares addresses, so an unset Ref matches no trigger.
  return &trigger == m_FirstHallwayTrigger.get() || &trigger == m_DapploTrigger.get();
}

void InkWaterController::SetJumpButtonActive(bool active) {
  if (m_Jump) m_Jump->setActive(active);
}

void InkWaterController::Enter(EventTrigger& trigger) {
  PlayerController* player = Player();
  if (!player) return;
  InkWaterVolumes::Enter(trigger);
  SetJumpButtonActive(false);
  if (!CarriesAmbience(trigger)) return;
  // With the player at height 5 the voice starts at height 2, and parenting then makes it move
  // along.
  m_AudioObject.SetWorldPosition(player->node().position() - glm::vec3(0.0f, AMBIENCE_DEPTH, 0.0f));
  m_AudioObject.SetParent(&player->node());
}

void InkWaterController::Exit(EventTrigger& trigger) {
  if (!Player()) return;
  InkWaterVolumes::Exit(trigger);
  SetJumpButtonActive(true);
  if (CarriesAmbience(trigger)) m_AudioObject.SetParent(nullptr);
}

void InkWaterController::MoveAudioToDapplo() {
  if (PropMotion::Require(m_DapploAudioPos, *this, "m_DapploAudioPos"))
    m_AudioObject.SetWorldPosition(m_DapploAudioPos->position());
}

void InkWaterController::OnDisposed() {
  m_AudioObject.Clear();
  m_AudioObject = {};
  InkWaterVolumes::OnDisposed();
}
