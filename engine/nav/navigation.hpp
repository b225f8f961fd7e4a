#pragma once
// The engine's navigation: the mesh agents and queries use (the newest surface's), and the agents themselves, whose
// path searches it shares out a few per frame, oldest request first, so a crowd never stalls a frame.
#include <cstdint>
#include <vector>

#include "engine/app/engine.hpp"

namespace ink {

class NavMesh;
class NavAgent;

class Navigation : public Service {
 public:
  static Navigation& current();
  static Navigation* find();

  // The mesh of the surface that came up last and is still there; null without one.
  NavMesh* mesh() const { return meshes_.empty() ? nullptr : meshes_.back(); }
  // Changes whenever mesh() does, so agents drop paths over a mesh that went away.
  uint32_t generation() const { return generation_; }
  void addMesh(NavMesh& mesh);
  void removeMesh(NavMesh& mesh);

  // Path searches per frame, for all agents together.
  int searchesPerFrame = 4;
  int searchesThisFrame() const { return searchesThisFrame_; }

  // Once per frame: grants the searches agents wait for, then walks the agents that move their node.
  void update(float deltaTime);

  void addAgent(NavAgent& agent);
  void removeAgent(NavAgent& agent);
  std::size_t agentCount() const { return agents_.size(); }

 private:
  std::vector<NavMesh*> meshes_;
  std::vector<NavAgent*> agents_;
  std::size_t cursor_ = 0;  // where the next frame's grants start, so every agent gets its turn
  uint32_t generation_ = 0;
  int searchesThisFrame_ = 0;
};

}  // namespace ink
