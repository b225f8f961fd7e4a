/*
 * Runs the moving wall: looping tweens turn the reels and rock the tapes, while update slides one
 * sound along the wall. TurnOn starts all of it as soon as initialisation completes, and TurnOff
 * undoes it, both on disposal and at the start of each TurnOn. The sound is reached through
 * m_AudioObject, which FollowPlayer checks every frame before moving it.
 */
#include "game/world/large_reels_controller.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/prop_motion.hpp"

void LargeReelsController::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  PropMotion::RequireAll(m_Reels, *this, "reel in m_Reels");
  PropMotion::RequireAll(m_Tapes, *this, "tape in m_Tapes");
  PropMotion::Require(m_Left && m_Right, *this, "m_Left and m_Right ends");
  TurnOn();
}

void LargeReelsController::TurnOn() {
  // Clears the previous sound and tweens first, so that calling TurnOn twice doesn't layer a
  // second set over the first.
  TurnOff();
  if (AudioManager* audio = GameManager::Instance().AudioManager.get()) {
    const glm::vec3 at = m_Right ? m_Right->position() : node().position();
    m_AudioObject = audio->PlayAtPosition(PULLEYS_CLIP, at, AudioObjectType::SOUND_EFFECT, -1, false);
  }
  PropMotion::SpinAll(m_Reels, {0.0f, 0.0f, 360.0f}, TURN_SECONDS);
  SwingTapes();
}

// The first tape leans one way and the others the other, each swinging back through upright and out again.
void LargeReelsController::SwingTapes() {
  for (std::size_t i = 0; i < m_Tapes.size(); ++i) {
    ink::Transform* tape = m_Tapes[i].get();
    if (!tape) continue;
    const float lean = i == 0 ? -TAPE_SWING_DEGREES : TAPE_SWING_DEGREES;
    ink::tween::killTarget(*tape);
    // The turn below is relative, so each tape needs a known starting angle. Tape 0 is set to -1
    // degree and turned by +1, reaching 0 after 1.8 seconds, and the yoyo takes it back; the
    // others mirror this from +1.
    tape->setLocalRotation(ink::quat::euler(0.0f, 0.0f, lean));
    ink::tween::rotateBy(*tape, {0.0f, 0.0f, -lean}, TURN_SECONDS).setLoops(ink::kInfiniteLoops, ink::LoopType::Yoyo);
  }
}

void LargeReelsController::TurnOff() {
  m_AudioObject.Clear();
  m_AudioObject = {};
  PropMotion::StopAll(m_Reels);
  PropMotion::StopAll(m_Tapes);
}

void LargeReelsController::update() {
  // Looked up here until found, since the player may not exist yet when the wall is initialised.
  if (!m_Player)
    if (PlayerController* player = GameManager::Instance().Player.get()) m_Player = ink::Ref<ink::Transform>(&player->node());
  FollowPlayer();
}

void LargeReelsController::FollowPlayer() {
  AudioObject* voice = m_AudioObject.Get();
  if (!voice || !m_Player || !m_Left || !m_Right) return;
  const float x = m_Player->position().x;
  const float left = m_Left->position().x;
  const float right = m_Right->position().x;
  // The two ends may lie in either order along x. With ends at 2 and 10, a player at 6 pulls the
  // sound to x = 6, while at 12 it stays where it last was; y and z are kept throughout.
  if (x <= std::min(left, right) || x >= std::max(left, right)) return;
  glm::vec3 at = voice->WorldPosition();
  at.x = x;
  voice->SetWorldPosition(at);
}

void LargeReelsController::OnDisposed() {
  TurnOff();
  QELBehaviour::OnDisposed();
}
