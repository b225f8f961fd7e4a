#pragma once
// Turns each step's touching collider pairs into enter/stay/exit calls on both sides, one exit per enter.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.hpp"

class btDispatcher;

namespace ink {
class Collider;
}

namespace ink::physics {

struct Body;

class ContactTracker {
 public:
  // Reads the dispatcher's manifolds after a step, then reports.
  void collect(btDispatcher& dispatcher);
  // A collider left the world: its pairs end now.
  void forget(const Collider& collider);

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct Key {
    const Collider* a;
    const Collider* b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    uint32_t seen = 0;
    glm::vec3 point{0.0f}, normal{0.0f};  // normal points from b towards a
    glm::vec3 relativeVelocity{0.0f};     // of a relative to b
  };
  struct Event {
    Kind kind;
    Key key;
    Pair pair;
  };
  void touch(Collider& a, Collider& b, bool trigger, const Pair& info);
  void drain();
  void deliver(const Event& e);
  void deliverSide(Collider& self, Collider& other, const Event& e, bool sideA);

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<Event> queue_;
  uint32_t step_ = 0;
  bool draining_ = false;
};

}  // namespace ink::physics
