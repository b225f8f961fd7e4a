/*
 * Turns loose triangles into the bytes of one Detour tile. bakeNavMesh checks the settings,
 * configFor converts them to cell units, buildPolygons runs the Recast stages in their fixed order
 * and makeTile packs the outcome for Detour. Owning pointers hold the Recast objects, so an early
 * return at one stage frees what the earlier ones built. A level without walkable ground gives an
 * empty tile and no error, while a failed stage leaves its reason in the result.
 */
#include "engine/nav/nav_bake.hpp"

#include <cmath>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace ink {
namespace {

// Keeps Recast's last error so a failed bake can say why.
class BakeContext : public rcContext {
 public:
  // The true switches logging on; with it off rcContext never calls doLog and lastError stays
  // empty.
  BakeContext() : rcContext(true) {}
  std::string lastError;

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    // A negative length would turn into a huge size_t, hence the clamp. A later error replaces an
    // earlier one.
    if (category == RC_LOG_ERROR && message) lastError.assign(message, static_cast<size_t>(std::max(length, 0)));
  }
};

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// One tile holds the whole level; past this the grid's memory would run to gigabytes.
constexpr long long kMaxCells = 4096LL * 4096LL;

// Needs at least one vertex and positive cell sizes, which it divides by. The 0.01 added to the
// radius lets a quotient that falls just short, say 2.999, still count as 3 cells.
rcConfig configFor(const NavInputGeometry& geometry, const NavBakeSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Height rounds up and climb rounds down, both to the strict side: with cells 0.2 high, a height
  // of 1.9 becomes 10 cells and a climb of 0.5 becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  // Whole cells within the radius: voxels already widen walls by up to a cell, so rounding up would close gaps the
  // capsule fits through.
  cfg.walkableRadius = static_cast<int>(std::floor(s.agentRadius / s.cellSize + 0.01f));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Areas count cells, so their world size follows the cell size: 64 cells cover 4 square units at
  // 0.25. Isolated regions below that are dropped; those under 400 cells are merged into a
  // neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Six is Detour's own limit (DT_VERTS_PER_POLYGON); dtCreateNavMeshData refuses more.
  cfg.maxVertsPerPoly = 6;
  // The two detail values are in world units, unlike the cell counts above.
  cfg.detailSampleDist = 6.0f * s.cellSize;
  cfg.detailSampleMaxError = s.cellHeight;
  rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// Walkable where the face is flat enough, seen from either side (meshes come with either winding).
std::vector<unsigned char> walkableAreas(const NavInputGeometry& g, float slopeDegrees) {
  // The normal's y over its length is the cosine of the face's tilt. At a 45 degree limit minUp is
  // about 0.707: a 30 degree face (0.866) passes, a 60 degree one (0.5) does not.
  const float minUp = std::cos(slopeDegrees * 3.14159265f / 180.0f);
  std::vector<unsigned char> areas(static_cast<size_t>(g.triangleCount()), RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const glm::vec3& a = g.vertices[static_cast<size_t>(g.triangles[3 * t])];
    const glm::vec3 n = glm::cross(g.vertices[static_cast<size_t>(g.triangles[3 * t + 1])] - a,
                                   g.vertices[static_cast<size_t>(g.triangles[3 * t + 2])] - a);
    const float len = glm::length(n);
    // The length test keeps degenerate triangles from dividing by zero; they stay RC_NULL_AREA.
    if (len > 0.0f && std::abs(n.y) / len > minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

struct Baked {
  PolyMesh mesh{rcAllocPolyMesh()};
  PolyMeshDetail detail{rcAllocPolyMeshDetail()};
};

// Voxelises, filters, erodes by the agent's radius and traces polygons. False with ctx.lastError on failure.
bool buildPolygons(BakeContext& ctx, const NavInputGeometry& g, const rcConfig& cfg, float slope, Baked& out) {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  // Unwalkable triangles are rasterised too, so they still block the space they fill.
  const std::vector<unsigned char> areas = walkableAreas(g, slope);
  if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()), g.triangles.data(),
                            areas.data(), g.triangleCount(), *solid, cfg.walkableClimb))
    return false;
  // The order matters: this filter makes low obstacles walkable and would undo the ledge filter's
  // work if it ran after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
  solid.reset();
  // Erosion comes first so that regions grow only on ground already pulled back from the walls,
  // and rcBuildRegions needs the distance field. The || chain keeps this order and stops at the
  // first failure.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return false;
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return false;
  if (!out.mesh || !out.detail || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh)) return false;
  return rcBuildPolyMeshDetail(&ctx, *out.mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *out.detail);
}

// The parameters borrow the arrays of both meshes, so baked must stay alive until
// dtCreateNavMeshData returns.
bool makeTile(const Baked& baked, const rcConfig& cfg, const NavBakeSettings& s, NavBakeResult& result) {
  rcPolyMesh& m = *baked.mesh;
  // Recast leaves the flags to the caller, and a default dtQueryFilter passes no polygon whose
  // flags are 0.
  for (int i = 0; i < m.npolys; ++i) m.flags[i] = m.areas[i] == RC_WALKABLE_AREA ? kNavWalkFlag : 0;
  dtNavMeshCreateParams p{};
  p.verts = m.verts;
  p.vertCount = m.nverts;
  p.polys = m.polys;
  p.polyAreas = m.areas;
  p.polyFlags = m.flags;
  p.polyCount = m.npolys;
  p.nvp = m.nvp;
  p.detailMeshes = baked.detail->meshes;
  p.detailVerts = baked.detail->verts;
  p.detailVertsCount = baked.detail->nverts;
  p.detailTris = baked.detail->tris;
  p.detailTriCount = baked.detail->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  rcVcopy(p.bmin, m.bmin);
  rcVcopy(p.bmax, m.bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return false;
  // Detour allocated the block, so it is copied out and then released with dtFree.
  result.tile.assign(data, data + size);
  dtFree(data);
  result.polygons = m.npolys;
  return true;
}

}  // namespace

NavBakeResult bakeNavMesh(const NavInputGeometry& geometry, const NavBakeSettings& settings) {
  NavBakeResult result;
  if (!settings.valid()) {
    result.error = "the bake settings are invalid (sizes must be positive, the slope between 0 and 90 degrees)";
    return result;
  }
  if (geometry.empty()) return result;
  const rcConfig cfg = configFor(geometry, settings);
  // Multiplied as long long because the product can overflow an int. At a cell size of 0.25 the
  // limit is reached by a level of 1024 by 1024 units.
  if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
    result.error = "the level is too large for one tile at a cell size of " + std::to_string(settings.cellSize) + " m";
    return result;
  }
  BakeContext ctx;
  Baked baked;
  if (!buildPolygons(ctx, geometry, cfg, settings.agentSlope, baked)) {
    result.error = "Recast failed: " + (ctx.lastError.empty() ? std::string("out of memory") : ctx.lastError);
    return result;
  }
  // Checked before makeTile because Detour refuses a tile without polygons, which would turn an
  // empty level into an error.
  if (baked.mesh->npolys == 0) return result;
  if (baked.mesh->nverts >= 0xffff) {
    result.error = "the mesh has more vertices than one tile can hold; use larger cells";
    return result;
  }
  if (!makeTile(baked, cfg, settings, result)) result.error = "Detour could not build the tile";
  return result;
}

}  // namespace ink
