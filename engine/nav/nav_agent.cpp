#include "engine/nav/nav_agent.hpp"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/app/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/nav/internal/mesh_impl.hpp"
#include "engine/nav/navigation.hpp"

namespace ink {
namespace {
// Further than this from where the corridor thinks the agent is, the corridor no longer describes its way.
constexpr float kLostDistance = 1.0f;
constexpr float kCornerReached = 0.1f;
}  // namespace

namespace nav {
struct AgentCorridor {
  dtPathCorridor corridor;
  AgentCorridor() { corridor.init(NavMesh::kMaxPathPolygons); }
};
}  // namespace nav

NavAgent::NavAgent() : corridor_(std::make_unique<nav::AgentCorridor>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::onEnable() { Navigation::current().addAgent(*this); }

void NavAgent::onDisable() {
  if (Navigation* navigation = Navigation::find()) navigation->removeAgent(*this);
}

bool NavAgent::pathIsCurrent() const {
  const Navigation* navigation = Navigation::find();
  return hasPath_ && navigation && navigation->mesh() && navigation->generation() == meshGeneration_;
}

bool NavAgent::hasPath() const { return pathIsCurrent(); }

void NavAgent::setDestination(const glm::vec3& destination) {
  destination_ = destination;
  hasDestination_ = true;
  if (pathIsCurrent()) {
    nav::MeshImpl& m = Navigation::current().mesh()->impl();
    corridor_->corridor.moveTargetPosition(&destination.x, m.query.get(), &m.filter);
  }
}

void NavAgent::resetPath() {
  hasDestination_ = false;
  searched_ = false;
  hasPath_ = false;
}

bool NavAgent::wantsSearch() const {
  const Navigation* navigation = Navigation::find();
  if (!hasDestination_ || !navigation || !navigation->mesh()) return false;
  if (!searched_ || navigation->generation() != meshGeneration_) return true;
  return glm::distance(destination_, searchedFor_) > m_RepathDistance ||
         time().time() - searchedAt_ >= m_RepathInterval;
}

void NavAgent::search() {
  Navigation& navigation = Navigation::current();
  ++searches_;
  searched_ = true;
  searchedFor_ = destination_;
  searchedAt_ = time().time();
  meshGeneration_ = navigation.generation();
  hasPath_ = false;
  NavMesh* mesh = navigation.mesh();
  if (!mesh) return;
  nav::MeshImpl& m = mesh->impl();
  glm::vec3 start, end;
  const dtPolyRef startRef = m.locate(transform().position(), mesh->searchExtents, &start);
  const dtPolyRef endRef = m.locate(destination_, mesh->searchExtents, &end);
  if (!startRef || !endRef) return;
  bool complete = false;
  const int count = m.corridor(startRef, endRef, start, end, complete);
  if (!complete) return;  // no way there: the owner heads straight for it
  corridor_->corridor.reset(startRef, &start.x);
  corridor_->corridor.setCorridor(&end.x, m.polys.data(), count);
  hasPath_ = true;
}

glm::vec3 NavAgent::steeringTarget() {
  if (!pathIsCurrent()) return destination_;
  nav::MeshImpl& m = Navigation::current().mesh()->impl();
  dtPathCorridor& c = corridor_->corridor;
  const glm::vec3 position = transform().position();
  c.movePosition(&position.x, m.query.get(), &m.filter);
  const float* on = c.getPos();
  if (glm::length(glm::vec2(on[0] - position.x, on[2] - position.z)) > kLostDistance) {
    searched_ = false;  // pushed off its corridor: search again at the next grant, head straight meanwhile
    hasPath_ = false;
    return destination_;
  }
  // The straight path starts with the agent's own position, which the corridor drops: room for two corners more.
  float corners[9];
  unsigned char flags[3];
  dtPolyRef polys[3];
  const int count = c.findCorners(corners, flags, polys, 3, m.query.get(), &m.filter);
  // A corner this close is as good as passed: heading for it would only make the agent dither round it.
  const int next = count > 1 && glm::length(glm::vec2(corners[0] - position.x, corners[2] - position.z)) < kCornerReached;
  if (count == 0 || (flags[next] & DT_STRAIGHTPATH_END)) return destination_;
  return {corners[3 * next], corners[3 * next + 1], corners[3 * next + 2]};
}

void NavAgent::walk(float deltaTime) {
  if (!hasDestination_) return;
  Transform& t = transform();
  const glm::vec3 position = t.position();
  const glm::vec3 target = steeringTarget();
  glm::vec3 flat(target.x - position.x, 0.0f, target.z - position.z);
  const float distance = glm::length(flat);
  if (distance <= m_StoppingDistance || !(deltaTime > 0.0f)) return;
  glm::vec3 next = position + flat * (std::min(m_Speed * deltaTime, distance) / distance);
  if (pathIsCurrent()) {
    // Kept on the surface: the corridor clamps the step to the mesh and gives its height there.
    nav::MeshImpl& m = Navigation::current().mesh()->impl();
    dtPathCorridor& c = corridor_->corridor;
    c.movePosition(&next.x, m.query.get(), &m.filter);
    const float* on = c.getPos();
    next = {on[0], on[1] + m_BaseOffset, on[2]};
  }
  t.setPosition(next);
}

}  // namespace ink
