// Floor and ceiling pieces (a grid of cells, holes left out) and balconies with their railings.
#include <algorithm>
#include <cmath>

#include "tools/levelgen/geometry/level_geometry.hpp"
#include "tools/levelgen/geometry/surface_grid.hpp"
#include "tools/meshlib/glb_writer.hpp"

namespace levelgen {

namespace {

// Eases from 0 at d = 0 to 1 at d = edge with no kink at either end, so smooth(0.8, 0.4) is 0.5.
// The clamp holds points beyond either end at 0 or 1; edge is a divisor and must not be zero.
float smooth(float edge, float d) {
  const float t = std::clamp(d / edge, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Measured in plan to the nearest of the four box sides, ignoring height. It goes negative outside
// the box, which smooth() clamps to 0.
float wallDistance(const Room& r, const glm::vec3& p) {
  return std::min({p.x - r.box.x.min, r.box.x.max - p.x, p.z - r.box.z.min, r.box.z.max - p.z});
}

// Floors darken along the walls; ceilings are darker overall (no lamp points up at them).
Shade planeShade(const Room& r, float base) {
  // The room is captured by reference, so the returned Shade must not outlive it. Before grime,
  // the factor is 0.55 at a wall and reaches 1 at 0.8 m from it.
  return [&r, base](const glm::vec3& p) {
    return base * (0.55f + 0.45f * smooth(0.8f, wallDistance(r, p))) * (0.8f + 0.2f * grime(p));
  };
}

// Grid lines for emitRect. The lines at 0.4 and 0.8 m from each end match the middle and the end
// of the wall ramp in planeShade. The list is unsorted, and a short range gives lines outside
// itself: 0 to 0.5 yields 0.8 and -0.3.
std::vector<float> planCuts(const Range& r) {
  std::vector<float> out{r.min + 0.4f, r.min + 0.8f, r.max - 0.4f, r.max - 0.8f};
  // Whole-metre lines sit on world coordinates, not on offsets from r.min, so 0.3 to 3 gives 1 and
  // 2.
  for (float c = std::ceil(r.min); c < r.max; c += 1.0f) out.push_back(c);
  return out;
}

void meshPlane(const Level& level, const Room& r, bool ceiling, RoomGeometry& out) {
  const auto xs = split(r.box.x, level.pieceSize), zs = split(r.box.z, level.pieceSize);
  const auto& holes = ceiling ? r.ceilingHoles : r.floorHoles;
  SurfaceFrame f;
  // Only the height goes into the origin, because the rectangles below are already given in level
  // x and z.
  f.origin = {0, ceiling ? r.top() : r.y, 0};
  f.normal = {0, ceiling ? -1.0f : 1.0f, 0};
  const Shade shade = planeShade(r, ceiling ? 0.7f : 1.0f);
  for (size_t i = 0; i < xs.size(); ++i)
    for (size_t j = 0; j < zs.size(); ++j) {
      MeshBuilder mesh(std::string(ceiling ? "Ceiling_" : "Floor_") + std::to_string(i) + "_" + std::to_string(j));
      const std::string& material = ceiling ? r.materials.ceiling : r.materials.floor;
      // A tile that lies wholly in a hole produces no cells, and addPiece then drops its empty
      // mesh. The cuts come from the whole room rather than the tile, so neighbouring tiles share
      // their grid lines and inner tile edges are not treated as walls.
      for (const Rect& cell : subtract(Rect{xs[i], zs[j]}, holes))
        emitRect(mesh, material, f, {cell.x.min, cell.x.max, cell.z.min, cell.z.max}, planCuts(r.box.x),
                 planCuts(r.box.z), shade);
      addPiece(out, std::move(mesh), ceiling ? "" : surfaceTag(r.surface));
    }
}

void meshBalcony(const Room& r, const Balcony& b, size_t index, const std::vector<Stairs>& stairs, RoomGeometry& out) {
  MeshBuilder mesh("Balcony_" + std::to_string(index));
  const std::string &floor = r.materials.floor, &trim = r.materials.trim;
  const Shade shade = planeShade(r, 1.0f);
  SurfaceFrame top;
  top.origin = {0, b.y, 0};
  // The cuts follow the balcony's own area, but the shade still measures from the room's walls, so
  // a free edge in mid-room is not darkened.
  emitRect(mesh, floor, top, {b.area.x.min, b.area.x.max, b.area.z.min, b.area.z.max}, planCuts(b.area.x),
           planCuts(b.area.z), shade);
  // The slab's sides and underside in the trim's wood, a little below the walking surface.
  emitBox(mesh, trim, {b.area.x.min, b.y - b.thickness, b.area.z.min}, {b.area.x.max, b.y - 0.002f, b.area.z.max}, shade);
  if (b.rail > 0)
    for (const auto& [a, c] : balconyRails(r, b, stairs)) {
      const glm::vec3 d = c - a;
      const float len = glm::length(d);
      // Posts stand at most 1 m apart with one at each end: a 2.5 m rail gets ceil(2.5) + 1 = 4
      // posts, about 0.83 m apart. The minimum of two also keeps posts - 1 from being zero in the
      // division below.
      const int posts = std::max(2, int(std::ceil(len / 1.0f)) + 1);
      for (int k = 0; k < posts; ++k) {
        const glm::vec3 p = a + d * (float(k) / float(posts - 1));
        emitBox(mesh, trim, p + glm::vec3(-0.03f, 0, -0.03f), p + glm::vec3(0.03f, b.rail, 0.03f), shade);
      }
      // Taking min and max makes the box independent of which end comes first. This relies on
      // rails running parallel to an axis; a slanted one would become a wide slab. The bar is 0.08
      // m wide, 1 cm past the posts on each side.
      const glm::vec3 lo = glm::min(a, c) + glm::vec3(-0.04f, b.rail - 0.05f, -0.04f);
      const glm::vec3 hi = glm::max(a, c) + glm::vec3(0.04f, b.rail + 0.01f, 0.04f);
      emitBox(mesh, trim, lo, hi, shade);
    }
  addPiece(out, std::move(mesh), surfaceTag(r.surface));
}

// A puddle: a flattened, slightly wavy disc filling the rectangle, just above the floor.
void meshPool(const Room& r, const Pool& p, size_t index, RoomGeometry& out) {
  MeshBuilder mesh("Pool_" + std::to_string(index));
  mesh.material(r.materials.pool);
  const glm::vec3 centre(p.area.x.centre(), r.y + 0.004f, p.area.z.centre());
  const float rx = p.area.x.size() * 0.5f, rz = p.area.z.size() * 0.5f;
  auto vertex = [&](const glm::vec3& at) {
    ink::meshlib::Vertex v;
    v.position = at;
    // Texture coordinates are level metres, so the texture keeps its scale whatever the pool's
    // size.
    v.uv = {at.x, at.z};
    return mesh.vertex(v);
  };
  const uint32_t middle = vertex(centre);
  constexpr int kSides = 28;
  std::vector<uint32_t> rim;
  for (int k = 0; k < kSides; ++k) {
    const float a = 6.2831853f * float(k) / kSides;
    // Grime is sampled on a unit circle around the centre, whatever the pool's radii. Where it
    // returns 0 the rim is drawn in to 86 % of the ellipse; where it returns 1 the rim lies on the
    // ellipse.
    const float wobble = 0.86f + 0.14f * grime(centre + glm::vec3(std::cos(a), 0, std::sin(a)));
    rim.push_back(vertex(centre + glm::vec3(std::cos(a) * rx * wobble, 0, std::sin(a) * rz * wobble)));
  }
  // Next rim point before the current one makes the triangles face up, since z cross x is +y. The
  // modulo joins the last rim point to the first and closes the disc.
  for (int k = 0; k < kSides; ++k) mesh.triangle(middle, rim[size_t((k + 1) % kSides)], rim[size_t(k)]);
  addPiece(out, std::move(mesh), surfaceTag(p.surface));
}

}  // namespace

void meshFloors(const Level& level, const Layout& layout, size_t room, RoomGeometry& out) {
  const Room& r = *layout.rooms[room].room;
  meshPlane(level, r, false, out);
  if (r.ceiling) meshPlane(level, r, true, out);
  for (size_t i = 0; i < r.balconies.size(); ++i) meshBalcony(r, r.balconies[i], i, level.stairs, out);
  for (size_t i = 0; i < r.pools.size(); ++i) meshPool(r, r.pools[i], i, out);
}

std::vector<std::pair<glm::vec3, glm::vec3>> balconyRails(const Room& r, const Balcony& b,
                                                           const std::vector<Stairs>& stairs) {
  std::vector<std::pair<glm::vec3, glm::vec3>> out;
  // `axis` is the direction the edge runs in and `fixed` its coordinate on the other horizontal
  // axis. An edge at a wall gets no rail.
  auto edge = [&](bool atWall, int axis, float fixed, const Range& run) {
    if (atWall) return;
    std::vector<Range> gaps;  // where a flight arrives on this edge, the rail leaves room for it
    const int other = axis == 0 ? 2 : 0;
    // A flight counts when its top end is within 5 cm of the balcony's height and 30 cm of this
    // edge. The gap is the flight's width plus 5 cm each side: width 1 arriving at 4 leaves 3.45
    // to 4.55 open.
    for (const Stairs& s : stairs)
      if (std::fabs(s.to.y - b.y) < 0.05f && std::fabs(s.to[other] - fixed) < 0.3f)
        gaps.push_back({s.to[axis] - s.width * 0.5f - 0.05f, s.to[axis] + s.width * 0.5f + 0.05f});
    for (const Range& piece : subtract(run, gaps)) {
      glm::vec3 a(0, b.y, 0), c(0, b.y, 0);
      a[axis] = piece.min;
      c[axis] = piece.max;
      a[other] = c[other] = fixed;
      out.emplace_back(a, c);
    }
  };
  // An edge within 1 cm of the room's side, or beyond it, counts as being at the wall, which
  // absorbs small rounding in the description.
  edge(b.area.z.min <= r.box.z.min + 0.01f, 0, b.area.z.min, b.area.x);
  edge(b.area.z.max >= r.box.z.max - 0.01f, 0, b.area.z.max, b.area.x);
  edge(b.area.x.min <= r.box.x.min + 0.01f, 2, b.area.x.min, b.area.z);
  edge(b.area.x.max >= r.box.x.max - 0.01f, 2, b.area.x.max, b.area.z);
  return out;
}

// Keeps room.pieces and room.meshes parallel: both grow together or not at all, so an index means
// the same piece in each.
void addPiece(RoomGeometry& room, MeshBuilder mesh, const std::string& tag) {
  auto& slots = mesh.primitives();
  slots.erase(std::remove_if(slots.begin(), slots.end(), [](const auto& p) { return p.indices.empty(); }), slots.end());
  if (mesh.empty()) return;
  Piece piece{mesh.name(), {}, tag};
  // One material per remaining slot, in slot order, which is why slots without triangles are
  // erased first. `slots` refers into mesh, so this has to happen before the mesh is moved away.
  for (const auto& s : slots) piece.materials.push_back(s.material);
  room.pieces.push_back(std::move(piece));
  room.meshes.push_back(std::move(mesh));
}

std::string encodeRoomModel(const RoomGeometry& room) {
  ink::meshlib::Model model;
  for (const MeshBuilder& m : room.meshes) model.addMeshNode(m);
  return ink::meshlib::writeGlb(model);
}

}  // namespace levelgen
