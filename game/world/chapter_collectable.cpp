/*
 * Activate arms the item and gives it the chapter's counter. A use then disarms it, reports to
 * that counter, and either disposes it or moves it under the display transform.
 */
#include "game/world/chapter_collectable.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "game/world/prop_motion.hpp"

void ChapterCollectable::Activate(std::shared_ptr<ChapterManager> chapterManager) {
  m_Active = true;
  m_ChapterManager = std::move(chapterManager);
}

void ChapterCollectable::OnInteract() {
  m_Active = false;
  if (m_ChapterManager) m_ChapterManager->Collect();
  if (!m_CollectedLocation) {
    Dispose();
    return;
  }
  PutOnDisplay();
}

void ChapterCollectable::PutOnDisplay() {
  node().setParent(m_CollectedLocation.get(), false);
  node().setLocalPosition(glm::vec3(0.0f));
  // An identity quaternion, w first, so the item takes on its display parent's orientation.
  node().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  m_IsOnDisplay = true;
  if (PropMotion::Require(m_CollectedAnimator, *this, "m_CollectedAnimator"))
    PropMotion::Spin(*m_CollectedAnimator, m_Rotation, SPIN_SECONDS);
}

void ChapterCollectable::OnDisposed() {
  m_ChapterManager = nullptr;
  // Stops the spin before the base class finishes disposal.
  if (m_CollectedAnimator) ink::tween::killTarget(*m_CollectedAnimator);
  Interactable::OnDisposed();
}
