#pragma once
// Holds the game camera's ambient-occlusion effect for the scene that places it; it has no behaviour of its own.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/post_processing.hpp"

namespace QEL::Controls {

class Controls : public ink::Behaviour {
 public:
  ink::Ref<ink::AmbientOcclusion> occlusion;

  template <class F>
  static void reflect(F& f) {
    f.field("occlusion", &Controls::occlusion);
  }
};

}  // namespace QEL::Controls
