// Wall pieces: wallpaper above a panelled wainscot, skirting, chair rail and crown, with the openings cut out and
// framed, and the reveals through the wall on the opening's first room.
#include <algorithm>
#include <cmath>

#include "tools/levelgen/geometry/level_geometry.hpp"
#include "tools/levelgen/geometry/surface_grid.hpp"

namespace levelgen {

namespace {

constexpr float kPanelDepth = 0.025f;  // how far the wainscot stands out of the wall
constexpr float kFrameWidth = 0.09f;
constexpr float kFrameDepth = 0.045f;
// Multiples of this are world positions, not distances from the start of a piece.
constexpr float kGrainStep = 1.0f;  // extra vertices this far apart carry the grime variation

// Holds references only, so the room, side, layout, mesh and material strings must outlive it. The
// wainscotTop is a world height and equals the floor height when there is no wainscot.
struct WallContext {
  const Room& room;
  const WallSide& side;
  const Layout& layout;
  MeshBuilder& mesh;
  const std::string &wallMaterial, &panelMaterial, &trimMaterial, &floorMaterial;
  float wainscotTop;
};

const char* sideLetter(Side s) { return s == Side::North ? "N" : s == Side::South ? "S" : s == Side::East ? "E" : "W"; }

// Eases from 0 at the edge line to 1 at distance `edge` and beyond; halfway gives 0.5, and
// negative distances clamp to 0.
float smooth(float edge, float d) {
  const float t = std::clamp(d / edge, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Walls darken towards the floor, a little towards the ceiling and into the room's corners.
Shade wallShade(const Room& r, const WallSide& side) {
  // The function keeps references to the room and the side, so it must not outlive them.
  return [&r, &side](const glm::vec3& p) {
    const float a = p[side.alongAxis];
    const float corner = std::min(a - side.along.min, side.along.max - a);
    // The three factors multiply: at the floor in a corner, well below the ceiling, the result is
    // 0.5 * 1 * 0.72 = 0.36 before grime.
    float s = (0.5f + 0.5f * smooth(0.9f, p.y - r.y)) * (0.75f + 0.25f * smooth(0.8f, r.top() - p.y)) *
              (0.72f + 0.28f * smooth(0.7f, corner));
    return s * (0.86f + 0.14f * grime(p));
  };
}

// The origin sits at 0 along the wall and at height 0, so u and v are world coordinates and
// shading and textures continue from one segment to the next. A negative depth moves the face into
// the room.
SurfaceFrame faceFrame(const WallSide& side, float depth) {
  SurfaceFrame f;
  f.origin = side.point(0, 0, depth);
  f.uAxis = glm::vec3(0);
  f.uAxis[side.alongAxis] = 1;
  f.vAxis = {0, 1, 0};
  f.normal = side.inward();
  return f;
}

// The result is unsorted and may hold lines outside the range; emitRect sorts and filters them.
// For 0.5..3.2 with edges of 0.7 it is 1.2, 2.5, 1, 2, 3.
std::vector<float> grid(float lo, float hi, float edgeA, float edgeB) {
  std::vector<float> out{lo + edgeA, hi - edgeB};
  for (float c = std::ceil(lo / kGrainStep) * kGrainStep; c < hi; c += kGrainStep) out.push_back(c);
  return out;
}

// The wall face between heights y0 and y1 on [s0, s1], without the openings widened by `widen`.
std::vector<Rect> faceMinusCuts(const WallContext& c, float s0, float s1, float y0, float y1, float widen) {
  std::vector<Rect> holes;
  // The rectangle's z carries heights here. Widening moves the sides and the top but not the
  // bottom: a door at 1..2 and 2.1 high, widened by 0.09, cuts 0.91..2.09 up to 2.19.
  for (const WallCut& cut : c.side.cuts)
    holes.push_back({{cut.along.min - widen, cut.along.max + widen}, {cut.y.min, cut.y.max + (widen > 0 ? widen : 0)}});
  return subtract(Rect{{s0, s1}, {y0, y1}}, holes);
}

void emitFace(const WallContext& c, const std::string& material, float depth, float s0, float s1, float y0, float y1, float widen) {
  const SurfaceFrame f = faceFrame(c.side, depth);
  const Shade shade = wallShade(c.room, c.side);
  // Taken from the whole side, not from s0..s1, to agree with the shade, which also measures from
  // the side's ends.
  const auto us = grid(c.side.along.min, c.side.along.max, 0.7f, 0.7f);
  const auto vs = std::vector<float>{c.room.y + 0.45f, c.room.y + 0.9f, c.room.top() - 0.8f};
  for (const Rect& r : faceMinusCuts(c, s0, s1, y0, y1, widen))
    emitRect(c.mesh, material, f, {r.x.min, r.x.max, r.z.min, r.z.max}, us, vs, shade);
}

// A moulding running along the wall at heights [y0, y1], standing `d0..d1` metres out of it, broken by openings.
void emitRun(const WallContext& c, float s0, float s1, float y0, float y1, float d0, float d1) {
  std::vector<Range> holes;
  // Only openings that reach into this strip of height break it: a window starting at 0.9 leaves
  // the skirting whole, while a door interrupts it. The extra width ends the moulding at the
  // frame's outer edge.
  for (const WallCut& cut : c.side.cuts)
    if (cut.y.min < y1 && cut.y.max > y0) holes.push_back({cut.along.min - kFrameWidth, cut.along.max + kFrameWidth});
  const Shade shade = wallShade(c.room, c.side);
  for (const Range& r : subtract(Range{s0, s1}, holes)) {
    // Into the room may be either direction of the axis, so the corners are sorted before the box
    // is emitted.
    const glm::vec3 a = c.side.point(r.min, y0, -d1), b = c.side.point(r.max, y1, -d0);
    emitBox(c.mesh, c.trimMaterial, glm::min(a, b), glm::max(a, b), shade);
  }
}

void emitFrame(const WallContext& c, const WallCut& cut) {
  const Shade shade = wallShade(c.room, c.side);
  auto box = [&](float s0, float s1, float y0, float y1) {
    const glm::vec3 a = c.side.point(s0, y0, 0), b = c.side.point(s1, y1, -kFrameDepth);
    emitBox(c.mesh, c.trimMaterial, glm::min(a, b), glm::max(a, b), shade);
  };
  // Keeps the frame below the ceiling: an opening that ends 0.05 under it gets a head of 0.05
  // instead of 0.09.
  const float top = std::min(cut.y.max + kFrameWidth, c.room.top());
  // The posts run up to `top`, so the head only has to span the gap between them.
  box(cut.along.min - kFrameWidth, cut.along.min, cut.y.min, top);
  box(cut.along.max, cut.along.max + kFrameWidth, cut.y.min, top);
  box(cut.along.min, cut.along.max, cut.y.max, top);
  // Only an opening that starts above the floor gets a bottom piece; in a doorway it would lie
  // across the way.
  if (cut.y.min > c.room.y + 0.01f) box(cut.along.min - kFrameWidth, cut.along.max + kFrameWidth, cut.y.min - kFrameWidth, cut.y.min);
}

// The faces inside the hole: jambs, head and threshold, and the back of a recess.
void emitReveal(const WallContext& c, const WallCut& cut, float depth) {
  const WallSide& s = c.side;
  // Depths in the faces below are measured from the wall face away from the room, and each normal
  // points into the hole.
  glm::vec3 out(0), along(0);
  out[s.normalAxis] = s.outward;
  along[s.alongAxis] = 1;
  const Shade shade = wallShade(c.room, s);
  auto face = [&](glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec3 n, GridRect r, const std::string& material) {
    emitRect(c.mesh, material, SurfaceFrame{origin, u, v, n}, r, {}, {}, shade);
  };
  const glm::vec3 o = s.point(0, 0, 0);
  face(o + along * cut.along.min, out, {0, 1, 0}, along, {0, depth, cut.y.min, cut.y.max}, c.trimMaterial);
  face(o + along * cut.along.max, out, {0, 1, 0}, -along, {0, depth, cut.y.min, cut.y.max}, c.trimMaterial);
  face(o + glm::vec3(0, cut.y.max, 0), along, out, {0, -1, 0}, {cut.along.min, cut.along.max, 0, depth}, c.trimMaterial);
  // At floor level the threshold takes the floor material, so the floor seems to run on through
  // the doorway; a raised one is a sill in trim.
  face(o + glm::vec3(0, cut.y.min, 0), along, out, {0, 1, 0}, {cut.along.min, cut.along.max, 0, depth},
       cut.y.min > c.room.y + 0.01f ? c.trimMaterial : c.floorMaterial);
  if (cut.backed)
    face(o + out * depth, along, {0, 1, 0}, -out, {cut.along.min, cut.along.max, cut.y.min, cut.y.max}, c.panelMaterial);
}

// True only for the side of roomA that holds the opening, so a reveal between two rooms is built
// once. Rooms are compared by address, so the context must refer to the layout's own room. The
// depth is written only on success.
bool ownsReveal(const WallContext& c, const WallCut& cut, float& depth) {
  const OpeningLayout* o = c.layout.findOpening(cut.opening);
  if (!o || c.layout.rooms[size_t(o->roomA)].room != &c.room || o->sideA != c.side.side) return false;
  depth = o->depth;
  return true;
}

void meshSegment(const WallContext& c, float s0, float s1) {
  const Room& r = c.room;
  const bool panelled = r.wainscot > 0;
  // Without a wainscot this starts at the floor and covers the full height.
  emitFace(c, c.wallMaterial, 0, s0, s1, c.wainscotTop, r.top(), 0);
  if (panelled) {
    // The panelling stops at the frame's outer edge, while the wallpaper above runs behind the
    // frame up to the opening.
    emitFace(c, c.panelMaterial, -kPanelDepth, s0, s1, r.y, c.wainscotTop, kFrameWidth);
    // Overlaps the panel's top edge by 0.02 and stands out further than the panel, hiding the step
    // between the two surfaces.
    emitRun(c, s0, s1, c.wainscotTop - 0.02f, c.wainscotTop + 0.05f, 0, kPanelDepth + 0.03f);
  }
  if (r.trim) {
    // On a panelled wall the skirting starts at the panel's face, otherwise it would be buried in
    // it.
    const float skirt = panelled ? kPanelDepth : 0;
    emitRun(c, s0, s1, r.y, r.y + 0.14f, skirt, skirt + 0.018f);
    emitRun(c, s0, s1, r.top() - 0.12f, r.top(), 0, 0.07f);
  }
  for (const WallCut& cut : c.side.cuts) {
    // An opening can span two segments and cut the faces of both, but its frame and reveal belong
    // to the one holding its centre. The half-open test sends a centre at 4 to segment 4..8, not
    // 0..4.
    if (cut.along.centre() < s0 || cut.along.centre() >= s1) continue;
    if (r.trim) emitFrame(c, cut);
    float depth = 0;
    if (cut.backed) emitReveal(c, cut, c.side.thickness);
    else if (ownsReveal(c, cut, depth)) emitReveal(c, cut, depth);
  }
}

}  // namespace

void meshWalls(const Level& level, const Layout& layout, size_t room, RoomGeometry& out) {
  const RoomLayout& rl = layout.rooms[room];
  const Room& r = *rl.room;
  for (const WallSide& side : rl.sides) {
    const auto segments = split(side.along, level.pieceSize);
    for (size_t k = 0; k < segments.size(); ++k) {
      MeshBuilder mesh(std::string("Wall") + sideLetter(side.side) + "_" + std::to_string(k));
      const RoomMaterials& m = r.materials;
      // The context writes into `mesh` by reference, so the segment must be finished before the
      // mesh is moved into the room.
      WallContext c{r, side, layout, mesh, m.wall, m.wainscot, m.trim, m.floor, r.y + r.wainscot};
      meshSegment(c, segments[k].min, segments[k].max);
      addPiece(out, std::move(mesh), "");
    }
  }
}

}  // namespace levelgen
