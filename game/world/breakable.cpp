/*
 * Counts hits against health and turns the last one into a burst. Destroy either plays a knock and
 * shows damage, or marks the object destroyed, frees the pieces, tells the listeners and disposes
 * of it. The event must go out before Dispose, since OnDisposed clears its listeners.
 */
#include "game/world/breakable.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/world/world_audio.hpp"

void Breakable::Init() {
  QELBehaviour::Init();
  m_CurrentHealth = m_MaxHealth;
}

void Breakable::Destroy(const glm::vec3& fromPosition) {
  if (isDestroyed) return;
  m_CurrentHealth -= 1.0f;
  // A maximum of 3 takes three hits: 2 and 1 remain after the first two, and 0 bursts it.
  if (m_CurrentHealth > 0.0f) {
    PlayAudio(m_HitAudioClips);
    UpdateVisuals();
    return;
  }
  isDestroyed = true;
  PlayAudio(m_AudioClips);
  if (ink::GameObject* pieces = BrokenObject.get()) BurstPieces(*pieces, fromPosition);
  QEL::Core::QELExtensions::Send(OnBroken, *this);
  Dispose();
}

// The pieces near the blow leave the breakable's hierarchy, so they stay when it goes; a piece is pushed once
// however many colliders it has.
void Breakable::BurstPieces(ink::GameObject& pieces, const glm::vec3& fromPosition) {
  // The pieces are switched on first, as the overlap query finds only active colliders.
  pieces.setActive(true);
  std::vector<ink::Rigidbody*> pushed;
  for (ink::Collider* collider : ink::PhysicsWorld::current().overlapSphere(fromPosition, PIECE_RADIUS)) {
    ink::Rigidbody* body = collider->attachedRigidbody();
    if (!body || !collider->transform().isChildOf(pieces.transform())) continue;
    if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    body->transform().setParent(nullptr, true);
    body->addExplosionForce(PIECE_FORCE, fromPosition, PIECE_RADIUS, PIECE_LIFT);
  }
}

void Breakable::UpdateVisuals() {
  for (const DamageLevel& level : m_DamageLevels) {
    // At health 2, stages with a trigger of 2 or more show. Where several set a material, the last
    // in the list wins.
    if (level.healthTrigger < m_CurrentHealth) continue;
    if (ink::Renderer* renderer = m_MainRenderer.get(); renderer && level.material)
      renderer->setSharedMaterial(level.material);
    if (ink::GameObject* damage = level.damageObject.get()) damage->setActive(true);
  }
}

void Breakable::PlayAudio(const std::vector<ink::AssetPtr<ink::AudioClip>>& clips) {
  WorldAudio::PlayRandomAt(clips, node().position());
}

void Breakable::OnDisposed() {
  OnBroken.Clear();
  QELBehaviour::OnDisposed();
}
