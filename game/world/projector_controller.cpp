/*
 * Switches through Run, which changes the wheels, the enable objects and the running flag
 * together. TurnOn and TurnOff add a click through the audio manager. TurnOff and TurnOffSilent
 * also clear both voice handles, while InitTurnOff leaves them alone.
 */
#include "game/world/projector_controller.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/prop_motion.hpp"

namespace {
// One full turn about the local z axis; at 1.8 seconds a turn that is 200 degrees a second.
constexpr glm::vec3 WHEEL_TURN{0.0f, 0.0f, 360.0f};
}  // namespace

void ProjectorController::Init() {
  QELBehaviour::Init();
  PropMotion::RequireAll(m_ProjectorWheels, *this, "wheel in m_ProjectorWheels");
  PropMotion::Require(m_AudioPosition, *this, "m_AudioPosition");
  SetEnableObjectsActive(false);
}

void ProjectorController::InitTurnOn() { Run(true); }
void ProjectorController::InitTurnOff() { Run(false); }

void ProjectorController::TurnOn() {
  Run(true);
  PlaySwitch();
}

void ProjectorController::TurnOff() {
  PlaySwitch();
  TurnOffSilent();
}

void ProjectorController::TurnOffSilent() {
  Run(false);
  ClearVoices();
}

void ProjectorController::Run(bool running) {
  if (running) PropMotion::SpinAll(m_ProjectorWheels, WHEEL_TURN, WHEEL_TURN_SECONDS);
  else PropMotion::StopAll(m_ProjectorWheels);
  SetEnableObjectsActive(running);
  m_IsRunning = running;
}

void ProjectorController::SetEnableObjectsActive(bool active) {
  for (const auto& object : m_EnableObjects)
    if (object) object->setActive(active);
}

void ProjectorController::PlaySwitch() {
  AudioManager* audio = GameManager::Instance().AudioManager.get();
  if (!audio) return;
  // Falls back to the projector's own position, as Init only warns about a missing
  // m_AudioPosition.
  const glm::vec3 at = m_AudioPosition ? m_AudioPosition->position() : node().position();
  audio->PlayAtPosition(SWITCH_CLIP, at, AudioObjectType::SOUND_EFFECT, 0, false);
}

void ProjectorController::ClearVoices() {
  // Clear goes through the handle, so it has to come before the handle is emptied.
  MusicAudioObject.Clear();
  MusicAudioObject = {};
  FilmAudioObject.Clear();
  FilmAudioObject = {};
}

void ProjectorController::OnDisposed() {
  PropMotion::StopAll(m_ProjectorWheels);
  ClearVoices();
  QELBehaviour::OnDisposed();
}
