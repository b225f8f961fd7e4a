#pragma once
// What a navigation mesh is baked for: the walking agent's capsule and the voxel grid the bake samples with.
#include <cmath>

namespace ink {

struct NavBakeSettings {
  float agentRadius = 0.45f;
  float agentHeight = 1.9f;
  float agentClimb = 0.4f;   // the highest step the agent walks up
  float agentSlope = 45.0f;  // degrees
  float cellSize = 0.1f;     // horizontal voxel size
  float cellHeight = 0.1f;   // vertical voxel size

  // Positive finite sizes, a slope in (0, 90): anything else would make the bake fail or loop for ever.
  bool valid() const {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    return positive(agentRadius) && positive(agentHeight) && std::isfinite(agentClimb) && agentClimb >= 0.0f &&
           std::isfinite(agentSlope) && agentSlope > 0.0f && agentSlope < 90.0f && positive(cellSize) &&
           positive(cellHeight);
  }
};

}  // namespace ink
