// Static colliders of the shell: floor and ceiling slabs, wall runs with their openings cut out, thresholds through
// the openings, balconies and rails. Rooms that share a wall produce the same boxes twice; merging keeps one.
#include <algorithm>

#include "tools/levelgen/geometry/level_geometry.hpp"

namespace levelgen {

namespace {

constexpr float kRailThickness = 0.08f;
constexpr float kRecessBack = 0.1f;

void addSlabs(const Room& r, int room, const std::vector<Rect>& holes, float y0, float y1, ColliderKind kind,
              const std::string& tag, std::vector<ColliderBox>& out) {
  for (const Rect& p : subtract(r.box, holes))
    out.push_back({Box{{p.x.min, y0, p.z.min}, {p.x.max, y1, p.z.max}}, kind, tag, room});
}

glm::vec3 wallPoint(const WallSide& s, float along, float y, float depth) { return s.point(along, y, depth); }

void addWall(const RoomLayout& rl, const WallSide& side, int room, std::vector<ColliderBox>& out) {
  // The run reaches over the neighbouring sides' thickness so the corners close.
  const Side before = side.alongAxis == 0 ? Side::West : Side::South;
  const Side after = side.alongAxis == 0 ? Side::East : Side::North;
  const Range run{side.along.min - rl.sides[size_t(before)].thickness, side.along.max + rl.sides[size_t(after)].thickness};
  const Range height{side.y.min - rl.floorSlab, side.y.max + rl.ceilingSlab};
  std::vector<Rect> holes;
  // A doorway at floor level opens down through the slab: its threshold carries the player instead.
  for (const WallCut& c : side.cuts)
    holes.push_back({c.along, {c.y.min <= side.y.min + 1e-3f ? height.min : c.y.min, c.y.max}});
  for (const Rect& p : subtract(Rect{run, height}, holes)) {
    const glm::vec3 a = wallPoint(side, p.x.min, p.z.min, 0), b = wallPoint(side, p.x.max, p.z.max, side.thickness);
    out.push_back({Box{glm::min(a, b), glm::max(a, b)}, ColliderKind::Wall, "", room});
  }
  for (const WallCut& c : side.cuts) {
    if (!c.backed) continue;
    const glm::vec3 a = wallPoint(side, c.along.min, c.y.min, side.thickness);
    const glm::vec3 b = wallPoint(side, c.along.max, c.y.max, side.thickness + kRecessBack);
    out.push_back({Box{glm::min(a, b), glm::max(a, b)}, ColliderKind::Wall, "", room});
  }
}

void addBalcony(const Room& r, const Balcony& b, int room, const std::vector<Stairs>& stairs,
                std::vector<ColliderBox>& out) {
  out.push_back({Box{{b.area.x.min, b.y - b.thickness, b.area.z.min}, {b.area.x.max, b.y, b.area.z.max}},
                 ColliderKind::Balcony, surfaceTag(r.surface), room});
  if (b.rail <= 0) return;
  for (const auto& [a, c] : balconyRails(r, b, stairs)) {
    const glm::vec3 half(kRailThickness * 0.5f, 0, kRailThickness * 0.5f);
    out.push_back({Box{glm::min(a, c) - half, glm::max(a, c) + half + glm::vec3(0, b.rail, 0)}, ColliderKind::Rail,
                   "", room});
  }
}

}  // namespace

const char* colliderKindName(ColliderKind k) {
  switch (k) {
    case ColliderKind::Floor: return "Floor";
    case ColliderKind::Ceiling: return "Ceiling";
    case ColliderKind::Threshold: return "Threshold";
    case ColliderKind::Balcony: return "Balcony";
    case ColliderKind::Rail: return "Rail";
    case ColliderKind::Stairs: return "Stairs";
    default: return "Wall";
  }
}

bool isWalkable(ColliderKind k) {
  return k == ColliderKind::Floor || k == ColliderKind::Threshold || k == ColliderKind::Balcony ||
         k == ColliderKind::Stairs;
}

void addCollidersOfRoom(const Layout& layout, size_t room, std::vector<ColliderBox>& out) {
  const RoomLayout& rl = layout.rooms[room];
  const Room& r = *rl.room;
  const int index = int(room);
  addSlabs(r, index, r.floorHoles, r.y - rl.floorSlab, r.y, ColliderKind::Floor, surfaceTag(r.surface), out);
  if (r.ceiling) addSlabs(r, index, r.ceilingHoles, r.top(), r.top() + rl.ceilingSlab, ColliderKind::Ceiling, "", out);
  for (const WallSide& side : rl.sides) addWall(rl, side, index, out);
  // Pools stand a few millimetres proud of the floor, so the ground under the player is theirs and sounds of ink.
  for (const Pool& p : r.pools)
    out.push_back({Box{{p.area.x.min, r.y - 0.02f, p.area.z.min}, {p.area.x.max, r.y + 0.006f, p.area.z.max}},
                   ColliderKind::Floor, surfaceTag(p.surface), index});
}

void addCollidersOfOpenings(const Layout& layout, std::vector<ColliderBox>& out) {
  for (const OpeningLayout& o : layout.openings) {
    if (o.roomB < 0) continue;  // a recess has its own floor in front of it
    const WallSide& side = layout.rooms[size_t(o.roomA)].sides[size_t(o.sideA)];
    const glm::vec3 a = side.point(o.along.min, o.y.min - 0.2f, 0), b = side.point(o.along.max, o.y.min, o.depth);
    const Room& ra = *layout.rooms[size_t(o.roomA)].room;
    out.push_back({Box{glm::min(a, b), glm::max(a, b)}, ColliderKind::Threshold, surfaceTag(ra.surface), o.roomA});
  }
}

LevelGeometry buildGeometry(const Level& level, const Layout& layout, Findings& findings) {
  LevelGeometry g;
  g.rooms.resize(layout.rooms.size());
  std::vector<ColliderBox> boxes;
  for (size_t i = 0; i < layout.rooms.size(); ++i) {
    meshFloors(level, layout, i, g.rooms[i]);
    meshWalls(level, layout, i, g.rooms[i]);
    meshDecorations(layout, i, g.rooms[i]);
    addCollidersOfRoom(layout, i, boxes);
    const Room& r = *layout.rooms[i].room;
    for (const Balcony& b : r.balconies) addBalcony(r, b, int(i), level.stairs, boxes);
  }
  addCollidersOfOpenings(layout, boxes);
  for (const Stairs& s : level.stairs) {
    int room = layout.roomAt(s.from, 0.3f);
    if (room < 0) {
      findings.add(s.origin.id, "stairs-room", "the bottom of the flight is in no room");
      continue;
    }
    meshStairs(s, *layout.rooms[size_t(room)].room, g.rooms[size_t(room)]);
    addCollidersOfStairs(s, room, g, findings);
  }
  boxes.insert(boxes.end(), g.boxes.begin(), g.boxes.end());
  // Walkable slabs keep their surface tag; walls join walls. Both stay apart so a floor never loses its tag.
  g.boxes = mergeBoxes(std::move(boxes), &ColliderBox::box, [](const ColliderBox& a, const ColliderBox& b) {
    return a.tag == b.tag && isWalkable(a.kind) == isWalkable(b.kind);
  });
  return g;
}

}  // namespace levelgen
