/*
 * Wraps a Detour mesh and its query object so the game can snap points to walkable ground, find
 * paths and test straight walks. create() copies the baked tile into Detour memory, sets up the
 * query and filter, and counts the polygons. Each query first turns its world points into polygon
 * references through locate(), where 0 means no mesh nearby, and then searches between them.
 * findPath() and walkable() share one polygon buffer in the implementation, so its contents hold
 * only until the next of these calls.
 */
#include "engine/nav/nav_mesh.hpp"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include <recastnavigation/DetourAlloc.h>

#include "engine/nav/internal/mesh_impl.hpp"
#include "engine/nav/nav_bake.hpp"

namespace ink {
namespace {
// Enough for a search across a chapter-sized level; made once with the mesh.
constexpr int kSearchNodes = 4096;
constexpr int kMaxCorners = 64;
}  // namespace

namespace nav {

// Detour reports success with a zero reference when the box holds no polygon, so both a failed
// call and an empty box come back as 0. In either case onMesh is left unwritten; read it only
// after a nonzero result.
dtPolyRef MeshImpl::locate(const glm::vec3& point, const glm::vec3& extents, glm::vec3* onMesh) const {
  dtPolyRef ref = 0;
  float nearest[3] = {point.x, point.y, point.z};
  const float centre[3] = {point.x, point.y, point.z}, half[3] = {extents.x, extents.y, extents.z};
  if (dtStatusFailed(query->findNearestPoly(centre, half, &filter, &ref, nearest))) return 0;
  if (ref && onMesh) *onMesh = {nearest[0], nearest[1], nearest[2]};
  return ref;
}

int MeshImpl::corridor(dtPolyRef startRef, dtPolyRef endRef, const glm::vec3& start, const glm::vec3& end,
                       bool& complete) {
  int count = 0;
  const dtStatus status = query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &count,
                                          static_cast<int>(polys.size()));
  // Detour also succeeds when it stops short of the goal or runs out of buffer, so success alone
  // proves nothing. Only a corridor whose last polygon is endRef is complete; a shorter one is
  // still returned for a partial path.
  complete = dtStatusSucceed(status) && !(status & DT_PARTIAL_RESULT) && count > 0 && polys[count - 1] == endRef;
  return dtStatusSucceed(status) ? count : 0;
}

}  // namespace nav

NavMesh::NavMesh() : impl_(std::make_unique<nav::MeshImpl>()) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::create(std::span<const uint8_t> tile, std::string* error) {
  auto fail = [&](const char* why) -> std::unique_ptr<NavMesh> {
    if (error) *error = why;
    return nullptr;
  };
  // Detour reads the header before it can judge the data, so anything shorter would be read past
  // its end.
  if (tile.size() < sizeof(dtMeshHeader)) return fail("the tile data is too short");
  std::unique_ptr<NavMesh> nav(new NavMesh());
  nav::MeshImpl& m = *nav->impl_;
  if (!m.mesh || !m.query) return fail("out of memory");
  // DT_TILE_FREE_DATA makes the mesh release this block with dtFree, so it has to come from
  // dtAlloc.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  if (!data) return fail("out of memory");
  std::memcpy(data, tile.data(), tile.size());
  if (dtStatusFailed(m.mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);  // not taken over on failure
    return fail("Detour rejected the tile data");
  }
  if (dtStatusFailed(m.query->init(m.mesh.get(), kSearchNodes))) return fail("out of memory");
  m.filter.setIncludeFlags(kNavWalkFlag);
  m.filter.setExcludeFlags(0);
  const dtNavMesh& mesh = *m.mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* t = mesh.getTile(i); t && t->header) m.polygonCount += t->header->polyCount;
  return nav;
}

int NavMesh::polygonCount() const { return impl_->polygonCount; }

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point) {
  glm::vec3 on;
  // With the default extents a capsule 1.9 high, its centre 0.95 above the floor, still finds that
  // floor because the box reaches 2.0 down.
  if (!impl_->locate(point, searchExtents, &on)) return std::nullopt;
  return on;
}

NavMesh::Path NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, std::span<glm::vec3> out) {
  nav::MeshImpl& m = *impl_;
  glm::vec3 start, end;
  const dtPolyRef startRef = m.locate(from, searchExtents, &start);
  const dtPolyRef endRef = m.locate(to, searchExtents, &end);
  if (!startRef || !endRef || out.empty()) return {};
  Path path;
  const int polys = m.corridor(startRef, endRef, start, end, path.complete);
  if (polys == 0) return {};
  if (!path.complete) {  // as near as the corridor gets
    // The call writes its result into end, so the goal is copied first to keep input and output
    // apart.
    const glm::vec3 wanted = end;
    m.query->closestPointOnPoly(m.polys[static_cast<size_t>(polys - 1)], &wanted.x, &end.x, nullptr);
  }
  float corners[3 * kMaxCorners];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  // The local arrays bound the result too: room for 10 corners gives 10, room for 200 gives 64.
  const int max = std::min(static_cast<int>(out.size()), kMaxCorners);
  if (dtStatusFailed(m.query->findStraightPath(&start.x, &end.x, m.polys.data(), polys, corners, flags, refs,
                                               &path.corners, max)))
    return {};
  for (int i = 0; i < path.corners; ++i) out[static_cast<size_t>(i)] = {corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]};
  return path;
}

bool NavMesh::walkable(const glm::vec3& from, const glm::vec3& to) {
  nav::MeshImpl& m = *impl_;
  glm::vec3 start;
  const dtPolyRef startRef = m.locate(from, searchExtents, &start);
  const dtPolyRef endRef = m.locate(to, searchExtents, nullptr);
  if (!startRef || !endRef) return false;
  float t = 0, normal[3];
  int count = 0;
  const glm::vec3 end(to.x, start.y, to.z);
  if (dtStatusFailed(m.query->raycast(startRef, &start.x, &end.x, &m.filter, &t, normal, m.polys.data(), &count,
                                      static_cast<int>(m.polys.size()))))
    return false;
  // Detour leaves t at FLT_MAX when no wall stops the ray. The ray runs in plan view, so a target
  // on a bridge could be reached on the ground below it; comparing the last polygon rules that
  // out.
  return t == FLT_MAX && count > 0 && m.polys[static_cast<size_t>(count - 1)] == endRef;
}

}  // namespace ink
