#pragma once
// An item that counts towards its chapter's collection when used, then vanishes, or goes to its display spot and
// spins there slowly for the rest of the scene. It is inert until its chapter step activates it.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "game/flow/chapter_manager.hpp"
#include "game/world/interactable.hpp"

class ChapterCollectable : public Interactable {
 public:
  static constexpr float SPIN_SECONDS = 5.0f;

  // Usable from now on, counting into `chapterManager` (none counts nothing).
  void Activate(std::shared_ptr<ChapterManager> chapterManager);
  void Dissolve() { Dispose(); }

  bool IsOnDisplay() const { return m_IsOnDisplay; }

  template <class F>
  static void reflect(F& f) {
    Interactable::reflect(f);
    f.field("m_CollectedAnimator", &ChapterCollectable::m_CollectedAnimator);
    f.field("m_CollectedLocation", &ChapterCollectable::m_CollectedLocation);
    f.field("m_Rotation", &ChapterCollectable::m_Rotation);
  }

 protected:
  void OnInteract() override;
  void OnDisposed() override;

 private:
  void PutOnDisplay();

  ink::Ref<ink::Transform> m_CollectedAnimator;
  ink::Ref<ink::Transform> m_CollectedLocation;
  glm::vec3 m_Rotation{0.0f, 0.0f, 360.0f};
  std::shared_ptr<ChapterManager> m_ChapterManager;
  bool m_IsOnDisplay = false;
};
