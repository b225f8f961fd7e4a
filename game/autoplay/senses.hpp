#pragma once
// What the bot perceives, as a player would: where it stands and looks, where the things it was told about are and
// whether it can see them, what lies under the crosshair, and the Searchers in sight. Read from the world's objects,
// cameras and physics, never from game scripts.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "game/autoplay/beat.hpp"
#include "game/autoplay/door_watch.hpp"

namespace ink {
class GameObject;
class Transform;
}  // namespace ink

namespace autoplay {

// What blocks the bot's view: everything solid but the player's own capsule.
ink::LayerMask sightMask();
// What blocks its way: the same, less the Searchers (it steers round those itself).
ink::LayerMask wayMask();

struct PlayerView {
  bool present = false;
  glm::vec3 body{0.0f};  // the capsule's centre
  glm::vec3 feet{0.0f};
  glm::vec3 eye{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // where the head faces (the view, less the camera's sway)
  float yaw = 0, pitch = 0;             // of the view, degrees (yaw clockwise from +Z seen from above, pitch up)
  float bodyYaw = 0;                    // where walking forward goes
  float radius = 0.4f;
};

struct Threat {
  glm::vec3 position{0.0f};
  float distance = 0;
  ink::Ref<ink::GameObject> object;
};

class Senses {
 public:
  // Looks again: once per frame, before deciding.
  void refresh(float dt);
  const PlayerView& player() const { return player_; }
  const DoorWatch& doors() const { return doors_; }

  // The object a target names in the scene being played, while it is there.
  ink::GameObject* object(const Target& target) const;
  // Where a target is: the middle of what can be seen of an object, or the point itself.
  std::optional<glm::vec3> locate(const Target& target) const;
  static glm::vec3 aimPoint(const ink::GameObject& object);
  // The box round what can be seen of an object; false when nothing of it is drawn.
  static bool boundsOf(const ink::GameObject& object, glm::vec3& lo, glm::vec3& hi);
  // Where a target stands on the floor: the first solid surface below it that is not part of it.
  std::optional<glm::vec3> ground(const Target& target) const;
  // The surface one would stand on to be at a target: its own top (a step, a stage, a puddle) or the floor at a point.
  std::optional<glm::vec3> top(const Target& target) const;
  // Nothing solid between the eye and `point` but `target` itself (when given).
  bool sees(const glm::vec3& point, const ink::GameObject* target = nullptr) const;
  // The object under the crosshair within `distance`, or null.
  ink::GameObject* underCrosshair(float distance) const;
  bool aimsAt(const ink::GameObject& target, float distance) const;
  // Searchers in sight within `range`, nearest first.
  const std::vector<Threat>& threats(float range = 30.0f);

  static bool isPartOf(const ink::Transform& node, const ink::GameObject& root);

 private:
  PlayerView player_;
  DoorWatch doors_;
  ink::Ref<ink::GameObject> playerObject_;
  int sinceSearch_ = 1000;
  std::vector<Threat> threats_;
  uint64_t threatsFrame_ = ~0ull;
};

}  // namespace autoplay
