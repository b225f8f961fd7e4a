/*
 * Finds a walk between two floor points: straight if that is clear, otherwise by an A* search over
 * a fixed set of route points. A leg is clear when no blocker box crosses it and the WalkCheck
 * agrees, which in the physics version means a sphere sweep followed by looks at the floor.
 * Answers between route points are remembered until forget is called, while blockers and legs from
 * the start or to the goal are tested afresh in each plan.
 */
#include "game/autoplay/route_planner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/autoplay/senses.hpp"

namespace autoplay {

namespace {
glm::vec2 flat(const glm::vec3& p) { return {p.x, p.z}; }

// Whether the segment a-b on the ground plane meets the rectangle [lo, hi] (slab test).
bool segmentMeetsBox(glm::vec2 a, glm::vec2 b, glm::vec2 lo, glm::vec2 hi) {
  // t0 to t1 is the part of the segment still inside the box. From (0,0) to (4,0) against a box
  // from (1,-1) to (2,1), the first axis leaves 0.25 to 0.5, the second changes nothing, and the
  // two meet.
  float t0 = 0.0f, t1 = 1.0f;
  const glm::vec2 d = b - a;
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this pair of sides: dividing by d would break down, so lying outside them
    // settles it.
    if (std::abs(d[axis]) < 1e-6f) {
      if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
      continue;
    }
    float n = (lo[axis] - a[axis]) / d[axis], f = (hi[axis] - a[axis]) / d[axis];
    if (n > f) std::swap(n, f);
    t0 = std::max(t0, n);
    t1 = std::min(t1, f);
    if (t0 > t1) return false;
  }
  return true;
}
}  // namespace

bool Blocker::crosses(const glm::vec3& a, const glm::vec3& b) const {
  return segmentMeetsBox(flat(a), flat(b), flat(min), flat(max));
}

// Height is ignored, as in crosses, and a point on the edge counts as inside.
bool Blocker::contains(const glm::vec3& p) const {
  return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
}

namespace {
constexpr float kGroundStep = 0.25f;  // metres between two looks at the floor along a leg
constexpr float kMaxRise = 0.25f;     // a step a person walks up without a second look
constexpr float kMaxDrop = 1.5f;      // the deepest a person steps down without thinking twice

// The floor along the way has no gap and climbs in steps a person can take.
bool floorCarries(ink::PhysicsWorld& world, const glm::vec3& from, const glm::vec3& to) {
  // A 1 m leg gives 4 samples, so 5 looks with both ends; the minimum of 1 keeps the division
  // below valid when the leg has no ground length.
  const int samples = std::max(1, static_cast<int>(std::ceil(glm::length(flat(to - from)) / kGroundStep)));
  // Every ray starts 1.2 m above the higher end and reaches 3 m, so floor more than 1.8 m below
  // that end counts as a gap.
  const float top = std::max(from.y, to.y) + 1.2f;
  float previous = 0;
  for (int i = 0; i <= samples; ++i) {
    const glm::vec3 p = from + (to - from) * (static_cast<float>(i) / samples);
    auto hit = world.raycast(glm::vec3(p.x, top, p.z), glm::vec3(0, -1, 0), 3.0f, wayMask(),
                             ink::QueryTriggerInteraction::Ignore);
    if (!hit) return false;
    // Each look is compared with the one before it, so a long slope passes while a single 0.3 m
    // step up does not.
    if (i > 0 && (hit->point.y - previous > kMaxRise || previous - hit->point.y > kMaxDrop)) return false;
    previous = hit->point.y;
  }
  return true;
}
}  // namespace

WalkCheck physicsWalkCheck(float radius, float waist) {
  return [radius, waist](const glm::vec3& from, const glm::vec3& to) {
    auto* world = ink::Engine::current().findService<ink::PhysicsWorld>();
    // Without a physics world every leg counts as clear.
    if (!world) return true;
    const glm::vec3 a = from + glm::vec3(0.0f, waist, 0.0f), b = to + glm::vec3(0.0f, waist, 0.0f);
    const float distance = glm::distance(a, b);
    // Returning here also keeps the division by distance below away from zero.
    if (distance < 1e-3f) return true;
    if (world->sphereCast(a, radius, (b - a) / distance, distance, wayMask(), ink::QueryTriggerInteraction::Ignore))
      return false;
    return floorCarries(*world, from, to);
  };
}

RoutePlanner::RoutePlanner(std::vector<glm::vec3> points, WalkCheck check)
    : points_(std::move(points)), check_(std::move(check)) {
  forget();
}

// One slot per ordered pair of points, so points_ has to be filled before this runs.
void RoutePlanner::forget() { edges_.assign(points_.size() * points_.size(), -1); }

bool RoutePlanner::walkable(const glm::vec3& a, const glm::vec3& b, std::span<const Blocker> blocked) const {
  for (const Blocker& box : blocked)
    if (box.crosses(a, b)) return false;
  return check_(a, b);
}

bool RoutePlanner::clear(int a, int b, std::span<const Blocker> blocked) {
  // Boxes are tested before the remembered answer and are not stored in it, since they can differ
  // from one plan to the next.
  for (const Blocker& box : blocked)
    if (box.crosses(points_[a], points_[b])) return false;
  // With 5 points, 2 to 3 is slot 13 and 3 to 2 is slot 17.
  signed char& known = edges_[static_cast<std::size_t>(a) * points_.size() + b];  // a way down may not lead up
  if (known < 0) known = check_(points_[a], points_[b]) ? 1 : 0;
  return known == 1;
}

bool RoutePlanner::plan(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
                        std::vector<glm::vec3>& corners) {
  corners.clear();
  if (walkable(from, to, blocked)) {
    corners.push_back(to);
    return true;
  }
  // A* over the route points, entered from the start and left towards the goal where the way is clear.
  const int n = static_cast<int>(points_.size());
  // The goal takes the index just past the route points.
  const int goal = n;
  std::vector<float> cost(n + 1, std::numeric_limits<float>::infinity());
  std::vector<int> previous(n + 1, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  auto at = [&](int i) { return i == goal ? to : points_[i]; };
  for (int i = 0; i < n; ++i)
    if (walkable(from, points_[i], blocked)) {
      cost[i] = glm::distance(from, points_[i]);
      // Ordered by cost so far plus the straight distance left, which never overestimates, so the
      // goal's path is the shortest once it comes off the queue.
      open.push({cost[i] + glm::distance(points_[i], to), i});
    }
  while (!open.empty()) {
    const int i = open.top().second;
    open.pop();
    if (i == goal) break;
    auto relax = [&](int j, bool ok) {
      if (!ok) return;
      const float c = cost[i] + glm::distance(points_[i], at(j));
      if (c >= cost[j]) return;
      cost[j] = c;
      previous[j] = i;
      open.push({c + glm::distance(at(j), to), j});
    };
    // Costs are compared before clear is called, which spares a walk check on a leg that could not
    // shorten anything.
    for (int j = 0; j < n; ++j)
      if (j != i && cost[i] + glm::distance(points_[i], points_[j]) < cost[j]) relax(j, clear(i, j, blocked));
    if (cost[i] + glm::distance(points_[i], to) < cost[goal]) relax(goal, walkable(points_[i], to, blocked));
  }
  if (previous[goal] < 0) return false;
  // Points entered from the start keep previous at -1, which ends this walk back and leaves the
  // start out.
  for (int i = goal; i >= 0; i = previous[i]) corners.push_back(at(i));
  std::reverse(corners.begin(), corners.end());
  return true;
}

}  // namespace autoplay
