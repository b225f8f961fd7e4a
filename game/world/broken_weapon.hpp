#pragma once
// The shattered axe: put where the weapon was, its pieces burst away from a point and stay; the effect itself goes.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "framework/core/qel_behaviour.hpp"

class BrokenWeapon : public QEL::Core::QELBehaviour {
 public:
  static constexpr float PIECE_FORCE = 1000.0f;
  static constexpr float PIECE_RADIUS = 15.0f;

  // At the weapon node's world pose.
  void Break(ink::Transform& weapon, const glm::vec3& fromPosition);

  template <class F>
  static void reflect(F& f) {
    f.field("m_Pieces", &BrokenWeapon::m_Pieces);
  }

 private:
  std::vector<ink::Ref<ink::Rigidbody>> m_Pieces;
};
