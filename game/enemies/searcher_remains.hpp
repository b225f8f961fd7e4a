#pragma once
// What is left of a Searcher that struck the player or died: a copy of its figure that plays the strike or the
// death where the Searcher stood and dissolves away (the Searcher itself is gone at once).
#include "engine/animation/animator.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/qel_behaviour.hpp"

class SearcherRemains : public QEL::Core::QELBehaviour {
 public:
  enum class Ending { Struck, Killed };
  static constexpr const char* STRIKE_STATE = "Strike";
  static constexpr const char* DIE_STATE = "Die";

  // A copy of `source` at the pose of `model`, playing the ending; it destroys itself once dissolved.
  static SearcherRemains& Leave(const SearcherRemains& source, const ink::Transform& model, Ending ending);

  template <class F>
  static void reflect(F& f) {
    f.field("m_Animator", &SearcherRemains::m_Animator);
    f.field("m_DissolveTime", &SearcherRemains::m_DissolveTime);
  }

  ink::Ref<ink::Animator> m_Animator;
  float m_DissolveTime = 0.9f;

 private:
  void Play(Ending ending);
};
