#pragma once
// Puts an item at one of several spots, picked at random when the scene starts, so it lies somewhere else from one
// play to the next (the same spot again in a seeded run).
#include <vector>

#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"

class PositionRandomizer : public QEL::Core::QELBehaviour {
 public:
  void Init() override;

  template <class F>
  static void reflect(F& f) {
    f.field("movableObject", &PositionRandomizer::movableObject);
    f.field("positions", &PositionRandomizer::positions);
  }

  ink::Ref<ink::Transform> movableObject;
  std::vector<ink::Ref<ink::Transform>> positions;
};
