#pragma once
// Put on a camera's object: pointer events reach the colliders under the pointer through that camera, so objects in
// the 3D scene can be hovered and clicked like UI. The nearest collider on the event mask is the target.
#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"
#include "engine/ui/raycaster.hpp"

namespace ink::ui {

class PhysicsRaycaster : public Behaviour, public Raycaster {
 public:
  LayerMask eventMask = LayerMask::everything();
  float maxDistance = 1000.0f;  // metres; the camera's far plane is used when nearer

  void onEnable() override;
  void onDisable() override;
  void raycast(glm::vec2 point, glm::vec2 screen, std::vector<RaycastHit>& hits) override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_EventMask", &PhysicsRaycaster::eventMask);
    f.field("maxDistance", &PhysicsRaycaster::maxDistance);
  }
};

}  // namespace ink::ui
