/*
 * Turns the described rooms and openings into wall sides with thicknesses, cuts and placed
 * openings. Room checks only report; each room is still laid out, its walls and slabs thinned to
 * fit the gap to its neighbours. Openings come afterwards, because they look their rooms up by id
 * in the finished list and add cuts to those rooms' sides. The layout keeps pointers to the
 * level's rooms and openings, so the level must outlive it and its vectors must not be resized
 * meanwhile.
 */
#include "tools/levelgen/geometry/layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/levelgen/geometry/shapes.hpp"

namespace levelgen {

namespace {

constexpr float kMinWall = 0.05f;   // thinner walls than this between two rooms are a mistake
constexpr float kMaxShared = 1.0f;  // rooms further apart than this share no wall
constexpr float kJamb = 0.05f;      // an opening keeps this much wall on each side for its frame

// Maps a compass side to axes: north is +z, south -z, east +x and west -x. The plane is the room
// box's own face, so the wall's thickness lies outside the box.
WallSide makeSide(const Room& r, Side s, float thickness) {
  WallSide w;
  w.side = s;
  const bool ns = s == Side::North || s == Side::South;
  w.alongAxis = ns ? 0 : 2;
  w.normalAxis = ns ? 2 : 0;
  w.along = ns ? r.box.x : r.box.z;
  w.y = {r.y, r.top()};
  w.outward = (s == Side::North || s == Side::East) ? 1.0f : -1.0f;
  w.plane = s == Side::North ? r.box.z.max : s == Side::South ? r.box.z.min : s == Side::East ? r.box.x.max : r.box.x.min;
  w.thickness = thickness;
  return w;
}

Range heightOf(const Room& r) { return {r.y, r.top()}; }

// The gap from room a's side `s` to room b's facing side, or a negative number when b does not face it.
float facingGap(const Room& a, Side s, const Room& b) {
  // Both the heights and the plan ranges along the wall must overlap. A room on the opposite side
  // comes out negative by the subtraction itself: with a at x 0 to 4 and b at 4.3 to 8, east gives
  // 0.3 and west gives 0 - 8 = -8.
  if (!overlaps(heightOf(a), heightOf(b))) return -1;
  const bool ns = s == Side::North || s == Side::South;
  if (!overlaps(ns ? a.box.x : a.box.z, ns ? b.box.x : b.box.z)) return -1;
  switch (s) {
    case Side::North: return b.box.z.min - a.box.z.max;
    case Side::South: return a.box.z.min - b.box.z.max;
    case Side::East: return b.box.x.min - a.box.x.max;
    default: return a.box.x.min - b.box.x.max;
  }
}

Side opposite(Side s) {
  switch (s) {
    case Side::North: return Side::South;
    case Side::South: return Side::North;
    case Side::East: return Side::West;
    default: return Side::East;
  }
}

void checkRooms(const Level& level, Findings& findings) {
  // Each pair is visited once and the finding goes to the later room of the two.
  for (size_t i = 0; i < level.rooms.size(); ++i)
    for (size_t j = i + 1; j < level.rooms.size(); ++j) {
      const Room &a = level.rooms[i], &b = level.rooms[j];
      if (overlaps(a.box, b.box) && overlaps(heightOf(a), heightOf(b)))
        findings.add(b.origin.id, "room-overlap", "overlaps room " + a.origin.id + " (rooms are the space inside their walls)");
    }
  for (const Room& r : level.rooms) {
    // Edges that touch the room's box count as inside, so a hole or balcony may run right up to
    // the wall.
    auto inside = [&](const Rect& p) {
      return p.x.min >= r.box.x.min && p.x.max <= r.box.x.max && p.z.min >= r.box.z.min && p.z.max <= r.box.z.max;
    };
    for (const Rect& h : r.floorHoles)
      if (!inside(h)) findings.add(r.origin.id, "room-part", "a floor hole reaches outside the room");
    for (const Rect& h : r.ceilingHoles)
      if (!inside(h)) findings.add(r.origin.id, "room-part", "a ceiling hole reaches outside the room");
    for (const Pool& p : r.pools)
      if (!inside(p.area)) findings.add(r.origin.id, "room-part", "a pool reaches outside the room");
    for (const Balcony& b : r.balconies)
      if (!inside(b.area) || b.y <= r.y || b.y >= r.top())
        findings.add(r.origin.id, "room-part", "a balcony must lie inside the room, above its floor and below its ceiling");
  }
}

RoomLayout layoutRoom(const Level& level, size_t index, Findings& findings) {
  const Room& r = level.rooms[index];
  RoomLayout out;
  out.room = &r;
  // This order must match the values of Side, since results are stored by k here but read back by
  // sideOf() through the enum value.
  const Side sides[] = {Side::North, Side::South, Side::East, Side::West};
  for (int k = 0; k < 4; ++k) {
    float t = level.wallThickness;
    for (size_t j = 0; j < level.rooms.size(); ++j) {
      if (j == index) continue;
      const float gap = facingGap(r, sides[k], level.rooms[j]);
      // Only a room nearer than the current thickness matters, so t shrinks to the smallest gap.
      // With a 0.2 m default, neighbours at 0.15 and 0.12 give 0.12, while one at 0.3 changes
      // nothing.
      if (gap < 0 || gap >= t) continue;
      // The j > index test keeps a pair from being reported by both of its rooms.
      if (gap < kMinWall && j > index)
        findings.add(r.origin.id, "room-touch", "room " + level.rooms[j].origin.id + " is only " + number(gap) +
                                                    " m away: leave a wall of at least " + number(kMinWall) + " m");
      // The 1 cm minimum keeps the wall from having zero thickness when rooms touch.
      t = std::max(gap, 0.01f);
    }
    out.sides[size_t(k)] = makeSide(r, sides[k], t);
  }
  for (const Room& o : level.rooms) {
    if (&o == &r || !overlaps(r.box, o.box)) continue;
    // Slabs shrink like walls: a room whose top is at 2.9 below a floor at 3.0 reduces the floor
    // slab from 0.2 to 0.1. Only rooms that overlap in plan count.
    if (o.top() <= r.y) out.floorSlab = std::min(out.floorSlab, std::max(r.y - o.top(), 0.01f));
    if (o.y >= r.top()) out.ceilingSlab = std::min(out.ceilingSlab, std::max(o.y - r.top(), 0.01f));
  }
  return out;
}

WallSide& sideOf(RoomLayout& room, Side s) { return room.sides[size_t(s)]; }

// Checks span, height and existing cuts in that order and stops at the first problem. The cut is
// added to this side only when all three pass.
bool placeOnSide(const OpeningLayout& o, const Room& room, WallSide& side, bool backed, Findings& findings) {
  const std::string& id = o.opening->origin.id;
  if (o.along.min < side.along.min + kJamb || o.along.max > side.along.max - kJamb) {
    findings.add(id, "opening-span", "does not fit the " + std::string(sideName(side.side)) + " wall of room " +
                                         room.origin.id + " (it runs " + number(side.along.min) + " to " +
                                         number(side.along.max) + ", keep " + number(kJamb) + " m for the frame)");
    return false;
  }
  // The 1 mm tolerance lets an opening that starts exactly at the floor survive float rounding. At
  // the top, 5 cm of wall must remain.
  if (o.y.min < room.y - 0.001f || o.y.max > room.top() - kJamb) {
    findings.add(id, "opening-height", "does not fit between the floor and ceiling of room " + room.origin.id);
    return false;
  }
  // Two openings clash only if they overlap both along the wall and in height, so one may sit
  // above another. The margin applies to the run alone.
  for (const WallCut& c : side.cuts)
    if (overlaps(c.along, o.along, -kJamb) && overlaps(c.y, o.y)) {
      findings.add(id, "opening-overlap", "overlaps opening " + c.opening + " (keep " + number(2 * kJamb) + " m between)");
      return false;
    }
  side.cuts.push_back({o.along, o.y, id, backed});
  return true;
}

// Needs along, y and depth already set. The centre lies halfway through the wall: an east plane at
// 4 with depth 0.2 gives x = 4.1.
void finishOpening(OpeningLayout& o, const WallSide& a) {
  const float mid = a.plane + a.outward * o.depth * 0.5f;
  o.bottomCentre = glm::vec3(0, o.y.min, 0);
  o.bottomCentre[a.alongAxis] = o.along.centre();
  o.bottomCentre[a.normalAxis] = mid;
  o.towardB = glm::vec3(0);
  o.towardB[a.normalAxis] = a.outward;
  o.yawTowardB = yawOf(o.towardB);
}

void layoutOpening(Layout& layout, const Opening& op, Findings& findings) {
  OpeningLayout o;
  o.opening = &op;
  // All ids are checked before use, because roomIndex() returns -1 for an unknown one and the
  // result is cast to an unsigned index below.
  for (const std::string& id : op.rooms)
    if (layout.roomIndex(id) < 0) {
      findings.add(op.origin.id, "unknown-room", "no room " + id);
      return;
    }
  o.roomA = layout.roomIndex(op.rooms[0]);
  const Room& a = *layout.rooms[size_t(o.roomA)].room;
  o.along = {op.at - op.width * 0.5f, op.at + op.width * 0.5f};
  if (op.rooms.size() == 1) {
    // A one-room opening must have its side set, as no second room exists to derive it from.
    o.sideA = *op.side;
    WallSide& side = sideOf(layout.rooms[size_t(o.roomA)], o.sideA);
    o.y = {op.y.value_or(a.y), op.y.value_or(a.y) + op.height};
    o.depth = side.thickness;
    if (!placeOnSide(o, a, side, true, findings)) return;
    finishOpening(o, side);
    layout.openings.push_back(o);
    return;
  }
  o.roomB = layout.roomIndex(op.rooms[1]);
  const Room& b = *layout.rooms[size_t(o.roomB)].room;
  bool found = false;
  for (Side s : {Side::North, Side::South, Side::East, Side::West}) {
    const float gap = facingGap(a, s, b);
    if (gap < 0 || gap > kMaxShared) continue;
    o.sideA = s;
    // Depth is the full gap, not the wall thickness: rooms 0.6 m apart with 0.2 m walls need a
    // passage 0.6 m deep.
    o.depth = gap;
    found = true;
    break;
  }
  if (!found) {
    findings.add(op.origin.id, "opening-wall", "rooms " + a.origin.id + " and " + b.origin.id +
                                                   " share no wall (they must face each other, at most " +
                                                   number(kMaxShared) + " m apart)");
    return;
  }
  // Without an explicit height the sill rests on the higher floor: floors at 0 and 0.3 give 0.3,
  // since starting at 0 would fail the height check in the upper room.
  const float bottom = op.y.value_or(std::max(a.y, b.y));
  o.y = {bottom, bottom + op.height};
  WallSide& sa = sideOf(layout.rooms[size_t(o.roomA)], o.sideA);
  WallSide& sb = sideOf(layout.rooms[size_t(o.roomB)], opposite(o.sideA));
  if (!placeOnSide(o, a, sa, false, findings) || !placeOnSide(o, b, sb, false, findings)) return;
  finishOpening(o, sa);
  layout.openings.push_back(o);
}

}  // namespace

glm::vec3 WallSide::point(float a, float h, float depth) const {
  glm::vec3 p(0, h, 0);
  p[alongAxis] = a;
  // A depth of 0 is on the inner face and a negative one lies inside the room: an east wall at 4
  // with depth -0.1 gives x = 3.9.
  p[normalAxis] = plane + outward * depth;
  return p;
}

glm::vec3 WallSide::inward() const {
  glm::vec3 n(0);
  n[normalAxis] = -outward;
  return n;
}

// The result points into `openings`, so adding openings later can invalidate it.
const OpeningLayout* Layout::findOpening(const std::string& id) const {
  for (const OpeningLayout& o : openings)
    if (o.opening->origin.id == id) return &o;
  return nullptr;
}

int Layout::roomIndex(const std::string& id) const {
  for (size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].room->origin.id == id) return int(i);
  return -1;
}

// The margin widens the box on all sides. Where two widened boxes both hold the point, the room
// earlier in the list wins.
int Layout::roomAt(const glm::vec3& p, float margin) const {
  for (size_t i = 0; i < rooms.size(); ++i) {
    const Room& r = *rooms[i].room;
    if (r.box.x.contains(p.x, margin) && r.box.z.contains(p.z, margin) && p.y >= r.y - margin &&
        p.y <= r.top() + margin)
      return int(i);
  }
  return -1;
}

// The swapped argument order measures from +Z towards +X: +Z gives 0, +X gives 90 and -X gives
// -90. The height component is ignored.
float yawOf(const glm::vec3& d) { return std::atan2(d.x, d.z) * 180.0f / 3.14159265358979f; }

Layout planLayout(const Level& level, Findings& findings) {
  checkRooms(level, findings);
  Layout layout;
  // One entry per room in level order, so an index is valid for both level.rooms and layout.rooms.
  for (size_t i = 0; i < level.rooms.size(); ++i) layout.rooms.push_back(layoutRoom(level, i, findings));
  // Order matters when openings overlap: the earlier one keeps its place and the later one is
  // reported.
  for (const Opening& op : level.openings) layoutOpening(layout, op, findings);
  return layout;
}

}  // namespace levelgen
