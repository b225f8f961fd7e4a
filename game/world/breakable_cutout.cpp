/*
 * Swaps a standing figure for loose pieces and back again. Init records each piece's local pose,
 * Break hides the figure and pushes the pieces, and update waits until no part is visible before
 * Restore undoes it all. The pieces stay children of their parent throughout, which is what makes
 * the recorded local poses valid later.
 */
#include "game/world/breakable_cutout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "game/world/world_audio.hpp"

void BreakableCutout::Init() {
  QELBehaviour::Init();
  m_Collider = ink::Ref<ink::Collider>(getComponent<ink::Collider>());
  if (ink::GameObject* figure = m_StaticCutout.get())
    m_RendererCollider = ink::Ref<ink::Collider>(figure->getComponent<ink::Collider>());
  ink::GameObject* pieces = m_BrokenCutout.get();
  if (!pieces) return;
  pieces->setActive(false);
  // Only direct children with a rigidbody become pieces; others are neither pushed nor put back.
  for (ink::Transform* child : pieces->transform().children()) {
    auto* body = child->gameObject().getComponent<ink::Rigidbody>();
    if (!body) continue;
    m_BrokenCutouts.push_back({ink::Ref<ink::Rigidbody>(body),
                               ink::Ref<ink::Renderer>(child->gameObject().getComponent<ink::Renderer>()),
                               child->localPosition(), child->localRotation()});
  }
  m_BrokenCuroutsCount = static_cast<int>(m_BrokenCutouts.size());
}

void BreakableCutout::Break(const glm::vec3& fromPosition) {
  // The figure's colliders go off before the pieces appear in the same place, or the two would
  // push against each other.
  SetCollidersEnabled(false);
  // The figure changes layer instead of being deactivated, so its object stays active while
  // broken.
  if (ink::GameObject* figure = m_StaticCutout.get()) figure->setLayer(ink::layers::nameToLayer("Invisible"));
  WorldAudio::PlayAt(IMPACT_CLIP, node().position());
  if (ink::GameObject* pieces = m_BrokenCutout.get()) pieces->setActive(true);
  for (const BrokenCutout& piece : m_BrokenCutouts)
    if (ink::Rigidbody* body = piece.Rigidbody.get())
      body->addExplosionForce(PIECE_FORCE, fromPosition, PIECE_RADIUS, PIECE_LIFT);
  m_IsBroken = true;
}

void BreakableCutout::update() {
  if (!m_IsBroken) return;
  m_IsVisible = AnyPartSeen();
  if (!m_IsVisible) Restore();
}

bool BreakableCutout::AnyPartSeen() const {
  if (const ink::Renderer* figure = m_StaticRenderer.get(); figure && figure->isVisible()) return true;
  // A missing renderer counts as unseen, so it cannot hold up the repair.
  for (const BrokenCutout& piece : m_BrokenCutouts)
    if (const ink::Renderer* renderer = piece.Renderer.get(); renderer && renderer->isVisible()) return true;
  return false;
}

// Rotations and spin go back too, or the figure would come back with its pieces jumbled.
void BreakableCutout::Restore() {
  if (ink::GameObject* pieces = m_BrokenCutout.get()) pieces->setActive(false);
  for (const BrokenCutout& piece : m_BrokenCutouts) {
    ink::Rigidbody* body = piece.Rigidbody.get();
    if (!body) continue;
    // Leftover speed would carry the piece off its recorded pose at the next break.
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
    body->transform().setLocalPosition(piece.Origin);
    body->transform().setLocalRotation(piece.OriginRotation);
  }
  if (ink::GameObject* figure = m_StaticCutout.get()) figure->setLayer(ink::layers::kDefault);
  m_IsBroken = false;
  SetCollidersEnabled(true);
}

void BreakableCutout::SetCollidersEnabled(bool enabled) {
  if (ink::Collider* own = m_Collider.get()) own->setEnabled(enabled);
  if (ink::Collider* figure = m_RendererCollider.get()) figure->setEnabled(enabled);
}
