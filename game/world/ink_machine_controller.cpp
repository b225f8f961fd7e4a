/*
 * Switches the machine between running and stopped, driving a flow sound, a pulsing body and
 * spinning gears. InitOnComplete fetches the flow clip once, and PlayFlow falls back to the clip's
 * path if that gave nothing. TurnOn clears the old sound and body tween before starting new ones,
 * and disposal goes through TurnOff with the closing tweens left out.
 */
#include "game/world/ink_machine_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/prop_motion.hpp"

namespace {
// One full turn about z. The spin is given 3.6 seconds for it, 100 degrees a second; the run-down
// spreads the same turn over 4 seconds, 90 a second on average, easing out to a stop.
constexpr glm::vec3 GEAR_TURN{0.0f, 0.0f, 360.0f};
}  // namespace

void InkMachineController::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  PropMotion::Require(m_Machine, *this, "m_Machine");
  PropMotion::RequireAll(m_Gears, *this, "gear in m_Gears");
  m_FlowClip = GameManager::Instance().GetAudioClip(FLOW_CLIP);
}

void InkMachineController::TurnOn() {
  PlayFlow();
  for (const auto& object : m_ActiveObjects)
    if (object) object->setActive(true);
  if (m_InkMachineOff) m_InkMachineOff->setActive(false);
  if (ink::Transform* body = m_Machine.get()) {
    ink::tween::killTarget(*body);
    glm::vec3 scale = body->localScale();
    // Back to rest height first, so the pulse covers the full 1.0 to 1.01; starting from a height
    // caught at 1.006 would leave only 0.004 of travel.
    scale.y = 1.0f;
    body->setLocalScale(scale);
    PropMotion::Pulse(ink::tween::scaleY(*body, PULSE_SCALE, PULSE_SECONDS));
  }
  PropMotion::SpinAll(m_Gears, GEAR_TURN, GEAR_TURN_SECONDS);
  m_IsRunning = true;
}

// A running machine switched on again keeps one flow, not two.
void InkMachineController::PlayFlow() {
  m_AudioObject.Clear();
  m_AudioObject = {};
  AudioManager* audio = GameManager::Instance().AudioManager.get();
  if (!audio) return;
  // Without a lever position the flow sounds from the machine itself.
  const glm::vec3 at = m_AudioBehindLeverPosition ? m_AudioBehindLeverPosition->position() : node().position();
  m_AudioObject = m_FlowClip ? audio->PlayAtPosition(m_FlowClip, at, AudioObjectType::SOUND_EFFECT, -1, false)
                             : audio->PlayAtPosition(FLOW_CLIP, at, AudioObjectType::SOUND_EFFECT, -1, false);
}

void InkMachineController::TurnOff(bool isDisposing) {
  m_AudioObject.Clear();
  m_AudioObject = {};
  StopBody(isDisposing);
  StopGears(isDisposing);
  m_IsRunning = false;
}

// Going away, the machine starts no tween that would outlive it.
void InkMachineController::StopBody(bool isDisposing) {
  ink::Transform* body = m_Machine.get();
  if (!body) return;
  ink::tween::killTarget(*body);
  if (!isDisposing) {
    ink::tween::scaleY(*body, 1.0f, PULSE_SECONDS).setEase(ink::Ease::OutQuad);
    return;
  }
  // When disposing, the height is set at once instead of being eased back.
  glm::vec3 scale = body->localScale();
  scale.y = 1.0f;
  body->setLocalScale(scale);
}

void InkMachineController::StopGears(bool isDisposing) {
  // The spins end first, so the run-down turn does not compete with them for the same gears.
  PropMotion::StopAll(m_Gears);
  if (isDisposing) return;
  for (const auto& gear : m_Gears)
    if (gear) ink::tween::rotateBy(*gear, GEAR_TURN, RUN_DOWN_SECONDS).setEase(ink::Ease::OutQuad);
}

void InkMachineController::OnDisposed() {
  TurnOff(true);
  QELBehaviour::OnDisposed();
}
