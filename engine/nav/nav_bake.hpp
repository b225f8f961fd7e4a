#pragma once
// Bakes input triangles into a navigation mesh (Recast voxelisation, watershed regions, Detour tile data).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/nav_input.hpp"
#include "engine/nav/nav_settings.hpp"

namespace ink {

struct NavBakeResult {
  std::vector<uint8_t> tile;  // Detour tile data; empty when nothing walkable was found or the bake failed
  int polygons = 0;
  std::string error;          // why the bake failed; empty on success (also when nothing is walkable)
  bool ok() const { return error.empty(); }
};

NavBakeResult bakeNavMesh(const NavInputGeometry& geometry, const NavBakeSettings& settings);

// Flags of baked polygons, for query filters.
inline constexpr uint16_t kNavWalkFlag = 1;

}  // namespace ink
