/*
 * Keeps the list of live meshes and shares path searches among the agents. Surfaces and agents are
 * held as bare pointers, so each must be removed before it is destroyed. update() first grants
 * searches round-robin up to the frame's limit, then moves the agents that want it.
 */
#include "engine/nav/navigation.hpp"

#include <algorithm>

#include "engine/nav/nav_agent.hpp"

namespace ink {

Navigation& Navigation::current() { return Engine::current().service<Navigation>(); }

Navigation* Navigation::find() {
  Engine* engine = Engine::tryCurrent();
  return engine ? engine->findService<Navigation>() : nullptr;
}

void Navigation::addMesh(NavMesh& mesh) {
  meshes_.push_back(&mesh);
  ++generation_;
}

void Navigation::removeMesh(NavMesh& mesh) {
  const auto it = std::find(meshes_.begin(), meshes_.end(), &mesh);
  if (it == meshes_.end()) return;
  // Taken before the erase, which changes back(). Removing an older mesh leaves mesh() as it was,
  // so the generation stays too.
  const bool wasCurrent = &mesh == meshes_.back();
  meshes_.erase(it);
  if (wasCurrent) ++generation_;
}

void Navigation::addAgent(NavAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void Navigation::removeAgent(NavAgent& agent) {
  const auto it = std::find(agents_.begin(), agents_.end(), &agent);
  if (it == agents_.end()) return;
  const auto index = static_cast<std::size_t>(it - agents_.begin());
  agents_.erase(it);
  // Keeps the turn with the same agent: with the cursor at 3, erasing index 1 moves that agent to
  // 2.
  if (index < cursor_) --cursor_;
  if (cursor_ >= agents_.size()) cursor_ = 0;
}

void Navigation::update(float deltaTime) {
  searchesThisFrame_ = 0;
  const std::size_t n = agents_.size();
  for (std::size_t visited = 0; visited < n && searchesThisFrame_ < searchesPerFrame; ++visited) {
    NavAgent& agent = *agents_[cursor_];
    cursor_ = (cursor_ + 1) % n;
    if (agent.wantsSearch()) {
      agent.search();
      ++searchesThisFrame_;
    }
  }
  for (std::size_t i = 0; i < agents_.size(); ++i)  // by index: nothing here may add or remove agents, but be safe
    if (agents_[i]->m_UpdatePosition) agents_[i]->walk(deltaTime);
}

}  // namespace ink
