#pragma once
// Everything the player can use: a scene object with a collider that the player's interaction ray focuses, lights
// up while focused and uses on the interact input. Using it runs the subclass's OnInteract, then raises
// OnInteracted. Until first used it flashes every few seconds while the player is near, to draw the eye.
//
// Colours change on each highlight renderer's own material instance, never on the shared asset. With the colour,
// "_HighlightColor" and "_HighlightStrength" drive the renderer's highlight surface, so a focused prop shows even
// in the dark.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"

class Interactable : public QEL::Core::QELBehaviour {
 public:
  static constexpr float HIGHLIGHT_SECONDS = 0.25f;
  static constexpr float SHIMMER_STEP_SECONDS = 0.2f;
  static constexpr float SHIMMER_DISTANCE = 15.0f;

  QEL::Core::Event<Interactable> OnInteracted;

  bool isActive() const { return m_Active; }
  bool isSingleInteraction() const { return m_EnableSingleInteraction; }
  bool isHighlightEnabled() const { return m_EnableHighlight; }
  bool isInteracted() const { return m_IsInteracted; }
  bool isHighlighted() const { return m_IsHighlighted; }
  bool hasInteractedOnce() const { return m_HasInteractedOnce; }
  const glm::vec4& HighlightColor() const { return m_HighlightColor; }
  float ShimmerTimer() const { return m_ShimmerTimer; }

  // Called by the player's interaction input: focus gained (every frame while held), use, focus lost.
  void InteractEnter();
  void Interact();
  void InteractExit();
  // Colours back to their recorded values over the highlight time.
  void ExitHighlight();
  // An inactive interactable still stops the player's ray but ignores focus and use; switching it off while it is
  // lit (or flashing) puts its colours back.
  void SetActive(bool active);

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;
  // Subclasses that need a frame update of their own call this first: it runs the flash.
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Active", &Interactable::m_Active);
    f.field("m_EnableSingleInteraction", &Interactable::m_EnableSingleInteraction);
    f.field("m_EnableHighlight", &Interactable::m_EnableHighlight);
    f.field("m_HasShimmer", &Interactable::m_HasShimmer);
    f.field("m_HighlightColor", &Interactable::m_HighlightColor);
    f.field("m_ShimmerColor", &Interactable::m_ShimmerColor);
    f.field("m_HighlightRenderers", &Interactable::m_HighlightRenderers);
    f.field("m_ShimmerTimerLimit", &Interactable::m_ShimmerTimerLimit);
  }

 protected:
  virtual void OnInteractEnter() {}
  virtual void OnInteract() {}
  virtual void OnInteractExit() {}

  bool m_Active = true;

 private:
  // The renderer's own material instance, or none.
  ink::Material* HighlightMaterial(std::size_t index) const;
  // To the highlight colour and full strength, or back to the recorded colours and none.
  void TweenHighlight(bool lit);
  void Shimmer();
  void StopTweens();
  ink::Routine FindTarget();

  bool m_EnableSingleInteraction = false;
  bool m_EnableHighlight = true;
  bool m_HasShimmer = true;
  glm::vec4 m_HighlightColor{1.0f, 0.922f, 0.016f, 1.0f};
  glm::vec4 m_ShimmerColor{1.0f, 1.0f, 1.0f, 0.5f};
  std::vector<ink::Ref<ink::Renderer>> m_HighlightRenderers;
  std::vector<glm::vec4> m_OriginalColors;
  float m_ShimmerTimer = 0.0f;
  float m_ShimmerTimerLimit = 5.25f;
  bool m_HasInteractedOnce = false;
  bool m_IsInteracted = false;
  bool m_IsHighlighted = false;
  ink::Ref<ink::Transform> m_Target;
  ink::Sequence m_ShimmerSequence;
};
