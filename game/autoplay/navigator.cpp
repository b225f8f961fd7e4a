#include "game/autoplay/navigator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/physics_world.hpp"

namespace autoplay {

namespace {
constexpr float kCornerReached = 0.4f;   // metres
constexpr float kLookAhead = 1.2f;       // how far ahead a leg is checked for something in the way
constexpr float kProgress = 0.3f;        // metres that count as getting closer
constexpr float kBlockerSeconds = 8.0f;  // how long a shut way stays avoided
constexpr float kStillSeconds = 0.5f;    // a thing in the way that stays still this long is shut
constexpr float kDetourRange = 12.0f;   // how far off a Searcher on the way is walked round
constexpr float kClearance = 1.8f;      // the berth given to a Searcher
constexpr float kSidestep = 2.4f;       // how far aside of it the way round goes
constexpr float kPushRange = 2.5f;      // closer than this, the bot also leans away from it
constexpr float kOffTheWay = 0.5f;      // metres off a planned leg after which it is checked again
constexpr float kDoorWatch = 2.5f;       // how far ahead a swinging door holds the bot back

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

std::string point(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// What is seen of the thing in the way, with room for the player's body round it.
Blocker around(const ink::GameObject& object, const glm::vec3& hitPoint, float margin) {
  glm::vec3 lo(0.0f), hi(0.0f);
  if (!Senses::boundsOf(object, lo, hi)) lo = hi = hitPoint;
  return Blocker{lo - glm::vec3(margin), hi + glm::vec3(margin)};
}
}  // namespace

Navigator::Navigator(PathPlanner& planner, WalkCheck check) : planner_(planner), check_(std::move(check)) {}

void Navigator::setGoal(const glm::vec3& goal, float within) {
  if (hasGoal_ && glm::distance(goal, goal_) < 0.05f && std::abs(within - within_) < 1e-3f) return;
  goal_ = goal;
  within_ = within;
  hasGoal_ = true;
  needsPlan_ = true;
  best_ = 1e9f;
  sinceProgress_ = 0;
  replannedForStuck_ = false;
  retryIn_ = 0;
  problem_.clear();
}

float Navigator::distanceLeft(const PlayerView& view) const {
  if (next_ >= corners_.size()) return flatDistance(view.feet, goal_);
  float d = flatDistance(view.feet, corners_[next_]);
  for (std::size_t i = next_ + 1; i < corners_.size(); ++i) d += flatDistance(corners_[i - 1], corners_[i]);
  return d;
}

bool Navigator::offTheWay(const PlayerView& view) {
  if (next_ != legIndex_ || corners_.empty()) {
    legIndex_ = next_;
    legStart_ = view.feet;
    return false;
  }
  if (frame_ % 15 != 0 || clearanceOf(view.feet, legStart_, corners_[next_]) < kOffTheWay) return false;
  // Pushed aside (by a Searcher, a door, another body): the leg that was checked is not the one walked now.
  legStart_ = view.feet;
  return !check_(view.feet, corners_[next_]);
}

bool Navigator::replan(const PlayerView& view) {
  legIndex_ = ~std::size_t(0);
  active_.clear();
  for (const Timed& t : blockers_) active_.push_back(t.box);
  needsPlan_ = false;
  next_ = 0;
  if (planner_.plan(view.feet, goal_, active_, corners_)) return true;
  corners_.clear();
  return false;
}

void Navigator::expireBlockers(float dt) {
  const std::size_t before = blockers_.size();
  for (Timed& t : blockers_) t.seconds -= dt;
  std::erase_if(blockers_, [](const Timed& t) { return t.seconds <= 0; });
  if (blockers_.size() != before) needsPlan_ = true;  // a way that was shut may be open again
}

bool Navigator::legBlocked(const PlayerView& view, bool& moving) {
  moving = false;
  auto* world = ink::Engine::current().findService<ink::PhysicsWorld>();
  if (!world || next_ >= corners_.size()) return false;
  const glm::vec3 ahead = flat(corners_[next_] - view.feet);
  const float length = glm::length(ahead);
  if (length < 1e-3f) return false;
  const glm::vec3 from = view.feet + glm::vec3(0.0f, 0.9f, 0.0f);
  auto hit = world->sphereCast(from, 0.2f, ahead / length, std::min(length, kLookAhead), wayMask(),
                               ink::QueryTriggerInteraction::Ignore);
  if (!hit || !hit->transform()) {
    blockingNode_ = nullptr;
    return false;
  }
  ink::Transform* node = hit->transform();
  blockingPoint_ = hit->point;
  const glm::vec3 pose = node->position() + node->forward();
  moving = blockingNode_.get() == node && glm::distance(pose, blockingPose_) > 1e-3f;
  if (blockingNode_.get() != node || moving) blockingStill_ = 0;
  blockingNode_ = node;
  blockingPose_ = pose;
  return true;
}

float Navigator::clearanceOf(const glm::vec3& threat, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec2 p(threat.x, threat.z), s(a.x, a.z), e(b.x, b.z);
  const glm::vec2 d = e - s;
  const float t = glm::dot(d, d) > 1e-6f ? std::clamp(glm::dot(p - s, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (s + d * t));
}

void Navigator::detour(Senses& senses) {
  const PlayerView& view = senses.player();
  if (next_ >= corners_.size()) return;
  const glm::vec3 a = view.feet, b = corners_[next_];
  for (const Threat& t : senses.threats()) {
    if (t.distance > kDetourRange) break;
    if (clearanceOf(t.position, a, b) > kClearance || flatDistance(b, t.position) < kClearance) continue;
    // Step round it on whichever side the way is clear and shorter.
    const glm::vec3 along = glm::normalize(flat(b - a) + glm::vec3(1e-6f, 0, 0));
    const glm::vec3 side(along.z, 0.0f, -along.x);
    std::optional<glm::vec3> best;
    float bestLength = 1e9f;
    for (float sign : {1.0f, -1.0f}) {
      glm::vec3 p = t.position + side * (sign * kSidestep);
      p.y = a.y;
      const float length = flatDistance(a, p) + flatDistance(p, b);
      if (length < bestLength && check_(a, p) && check_(p, b)) {
        best = p;
        bestLength = length;
      }
    }
    if (best) corners_.insert(corners_.begin() + static_cast<std::ptrdiff_t>(next_), *best);
    return;
  }
}

void Navigator::keepAway(Senses& senses, glm::vec3& direction) {
  const PlayerView& view = senses.player();
  glm::vec3 push(0.0f);
  for (const Threat& t : senses.threats()) {
    if (t.distance > kPushRange) break;
    const glm::vec3 away = flat(view.feet - t.position);
    const float d = glm::length(away);
    if (d > 1e-3f) push += away / d * (2.0f * (kPushRange - d) / kPushRange);
  }
  direction = flat(direction + push);
  const float length = glm::length(direction);
  if (length > 1e-4f) direction /= length;
}

void Navigator::trackProgress(const PlayerView& view, float dt) {
  const float left = distanceLeft(view);
  if (left < best_ - kProgress) {
    best_ = left;
    sinceProgress_ = 0;
    replannedForStuck_ = false;
    problem_.clear();
    return;
  }
  sinceProgress_ += dt;
  if (sinceProgress_ < kStuckSeconds) return;
  problem_ = "no progress for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s at " + point(view.feet);
  sinceProgress_ = 0;
  best_ = left;
  if (!replannedForStuck_) {
    replannedForStuck_ = true;
    planner_.forget();
    needsPlan_ = true;
    ++replans_;
    return;
  }
  // Planned again and still held: back off to one side, alternating, with a hop over whatever trips the feet.
  ++unsticks_;
  unstickLeft_ = 0.6f;
  const glm::vec3 back = next_ < corners_.size() ? flat(view.feet - corners_[next_]) : glm::vec3(0, 0, -1);
  const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), back) * (unsticks_ % 2 ? 1.0f : -1.0f);
  unstickDirection_ = back + side;
  if (glm::length(unstickDirection_) > 1e-4f) unstickDirection_ = glm::normalize(unstickDirection_);
  replannedForStuck_ = false;
  needsPlan_ = true;
}

void Navigator::unstick(const PlayerView& view, BotInput& input, float dt) {
  if (unstickLeft_ >= 0.6f) input.tap("space");
  unstickLeft_ -= dt;
  Steering::walk(view, unstickDirection_, input);
}

Navigator::Status Navigator::step(Senses& senses, Steering& steering, BotInput& input, float dt) {
  const PlayerView& view = senses.player();
  if (!view.present || !hasGoal_) return Status::Waiting;
  expireBlockers(dt);
  if (flatDistance(view.feet, goal_) <= within_) return Status::Arrived;
  if (unstickLeft_ > 0) {
    unstick(view, input, dt);
    return Status::Walking;
  }
  retryIn_ -= dt;
  if (needsPlan_ && retryIn_ <= 0 && !replan(view)) {
    problem_ = "no way from " + point(view.feet) + " to " + point(goal_);
    retryIn_ = 1.0f;
  }
  if (corners_.empty()) return Status::NoWay;
  while (next_ + 1 < corners_.size() && flatDistance(view.feet, corners_[next_]) < kCornerReached) ++next_;
  detour(senses);
  if (offTheWay(view)) {
    needsPlan_ = true;
    retryIn_ = 0;
    return Status::Walking;
  }
  const glm::vec3& corner = corners_[next_];
  const glm::vec3 leg = flat(corner - view.feet);
  const float legLength = glm::length(leg);
  if (legLength > 1e-3f &&
      senses.doors().swingingAcross(view.feet, view.feet + leg * (std::min(legLength, kDoorWatch) / legLength))) {
    problem_ = "waiting for a door to finish swinging";
    return Status::Waiting;
  }
  if (++frame_ % 6 == 0) {
    bool moving = false;
    blocked_ = legBlocked(view, moving);
  }
  if (blocked_) {
    blockingStill_ += dt;
    if (blockingStill_ < kStillSeconds) {
      problem_ = "waiting for something in the way to stop moving";
      return Status::Waiting;
    }
    if (ink::Transform* node = blockingNode_.get())
      blockers_.push_back({around(node->gameObject(), blockingPoint_, view.radius * 0.75f), kBlockerSeconds});
    blocked_ = false;
    blockingNode_ = nullptr;
    needsPlan_ = true;
    retryIn_ = 0;
    ++replans_;
    problem_ = "the way is shut at " + point(corner);
    return Status::Waiting;
  }
  glm::vec3 direction = flat(corner - view.feet);
  if (glm::length(direction) > 1e-4f) direction = glm::normalize(direction);
  keepAway(senses, direction);
  Steering::walk(view, direction, input);
  const glm::vec3 lookAt = glm::vec3(corner.x, corner.y + (view.eye.y - view.feet.y), corner.z);
  if (flatDistance(view.feet, corner) > 0.5f) steering.aim(view, lookAt, dt, input);
  trackProgress(view, dt);
  return Status::Walking;
}

}  // namespace autoplay
