#pragma once
// Detour's side of a NavMesh, shared with the agents' corridors.
#include <array>
#include <memory>

#include <glm/vec3.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.hpp"

namespace ink::nav {

struct DetourMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct DetourQueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct MeshImpl {
  std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh{dtAllocNavMesh()};
  std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;
  std::array<dtPolyRef, NavMesh::kMaxPathPolygons> polys{};
  int polygonCount = 0;

  // The polygon nearest to `point` within `extents`, and the point on it; 0 when there is none.
  dtPolyRef locate(const glm::vec3& point, const glm::vec3& extents, glm::vec3* onMesh) const;
  // The polygon corridor from start to end into `polys`; returns its length, `complete` when it reaches `endRef`.
  int corridor(dtPolyRef startRef, dtPolyRef endRef, const glm::vec3& start, const glm::vec3& end, bool& complete);
};

}  // namespace ink::nav
