#pragma once
// Follows paths over the navigation mesh to a destination. The owner sets the destination as often as it likes; a
// new path is searched once it has moved more than m_RepathDistance from the one searched for, or m_RepathInterval
// after the last search (the Navigation service grants searches a few per frame). steeringTarget() is where to head
// now. With m_UpdatePosition the agent walks its node there itself; otherwise the owner moves (a character
// controller, say) and the agent only steers.
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

namespace nav {
struct AgentCorridor;
}

class NavAgent : public Behaviour {
 public:
  NavAgent();
  ~NavAgent() override;

  void setDestination(const glm::vec3& destination);
  void resetPath();
  bool hasDestination() const { return hasDestination_; }
  const glm::vec3& destination() const { return destination_; }
  // A path over the mesh reaches the destination. False without a mesh, with this agent or the destination off
  // it, when the destination cannot be reached, and until the first search has been granted.
  bool hasPath() const;
  // The next corner of the path, or the destination itself when it is in a straight line or there is no path.
  glm::vec3 steeringTarget();
  // Searches granted to this agent so far.
  int searches() const { return searches_; }

  float m_Speed = 3.5f;           // when walking its node, units per second
  bool m_UpdatePosition = false;  // walk the node along the path
  float m_BaseOffset = 0.0f;      // the node's height above the surface it stands on
  float m_RepathDistance = 0.5f;
  float m_RepathInterval = 0.25f;
  float m_StoppingDistance = 0.05f;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Speed", &NavAgent::m_Speed);
    f.field("m_UpdatePosition", &NavAgent::m_UpdatePosition);
    f.field("m_BaseOffset", &NavAgent::m_BaseOffset);
    f.field("m_RepathDistance", &NavAgent::m_RepathDistance);
    f.field("m_RepathInterval", &NavAgent::m_RepathInterval);
    f.field("m_StoppingDistance", &NavAgent::m_StoppingDistance);
  }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Navigation;
  bool wantsSearch() const;
  void search();
  void walk(float deltaTime);
  bool pathIsCurrent() const;

  std::unique_ptr<nav::AgentCorridor> corridor_;
  glm::vec3 destination_{0.0f};
  glm::vec3 searchedFor_{0.0f};
  float searchedAt_ = 0.0f;
  uint32_t meshGeneration_ = 0;
  bool hasDestination_ = false;
  bool searched_ = false;
  bool hasPath_ = false;
  int searches_ = 0;
};

}  // namespace ink
