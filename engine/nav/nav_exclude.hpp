#pragma once
// Marks an object whose colliders (its own and its children's) stay out of navigation bakes: door leaves and gates
// that open at run time, so paths run through their openings.
#include "engine/core/component.hpp"

namespace ink {

class NavExclude : public Component {
 public:
  template <class F>
  static void reflect(F&) {}
};

}  // namespace ink
