#pragma once
// Keeps an eye on the doors of the scene being played: a leaf that turned in the last moments is swinging, and a
// swinging door lets nothing see its collider (it is off during the swing), so the way through it is watched here.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "game/autoplay/path_planner.hpp"

namespace ink {
class GameObject;
}

namespace autoplay {

class DoorWatch {
 public:
  // Once per frame.
  void refresh(float dt);
  // Whether a swinging door's sweep crosses the walk from `a` to `b`.
  bool swingingAcross(const glm::vec3& a, const glm::vec3& b) const;

 private:
  struct Door {
    ink::Ref<ink::GameObject> leaf;
    glm::quat rotation{1, 0, 0, 0};
    float stillFor = 1e9f;  // seconds since it last turned
    Blocker sweep;          // where the leaf can be while it swings
  };
  std::vector<Door> doors_;
  int sceneHandle_ = -1;
};

}  // namespace autoplay
