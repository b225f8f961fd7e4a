#include "engine/physics/internal/capsule_mover.hpp"

#include "engine/physics/internal/bullet_math.hpp"

namespace ink::physics {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kPushIterations = 4;  // a corner needs two; more means something keeps it wedged
constexpr float kPenetration = 1e-4f;  // shallower overlaps are contact, left to the sweeps
constexpr float kTiny = 1e-6f;
const glm::quat kUpright(1, 0, 0, 0);

}  // namespace

CapsuleMover::CapsuleMover(WorldImpl& world, const QueryFilter& filter, const CapsuleSpec& spec)
    : world_(world),
      filter_(filter),
      spec_(spec),
      shape_(spec.radius, std::max(0.0f, spec.height - 2.0f * spec.radius)),
      cosLimit_(std::cos(glm::radians(std::clamp(spec.slopeLimitDegrees, 0.0f, 90.0f)))) {
  filter_.skipStartInside = false;
  filter_.hitTriggers = false;
}

glm::vec3 CapsuleMover::depenetrate(glm::vec3 centre, MoveOutcome& out) const {
  // The deepest overlap first: the way out of it usually clears the shallower ones, or they come next.
  for (int i = 0; i < kPushIterations; ++i) {
    const auto o = world_.deepestOverlap(shape_, toBt(centre, kUpright), filter_, kPenetration);
    if (!o) break;
    centre += o->normal * (o->depth + spec_.skin);
    out.hits.push_back({0.0f, o->point, o->normal, o->collider});
  }
  return centre;
}

CapsuleMover::Advance CapsuleMover::advance(const glm::vec3& from, const glm::vec3& motion) const {
  const float len = glm::length(motion);
  if (len < kTiny) return {from, std::nullopt};
  const glm::vec3 dir = motion / len;
  // Looks one skin further, so surfaces the move would end within the skin of count as hits.
  const float probe = len + spec_.skin;
  auto hit = world_.sweep(shape_, toBt(from, kUpright), toBt(from + dir * probe, kUpright), filter_);
  if (!hit) return {from + motion, std::nullopt};
  const float reach = hit->fraction * probe;
  // Stop where the gap along the surface normal equals the skin.
  const float facing = glm::dot(-dir, hit->normal);
  const float travel = facing > 1e-3f ? reach - spec_.skin / facing : reach - spec_.skin;
  return {from + dir * std::clamp(travel, 0.0f, len), hit};
}

glm::vec3 CapsuleMover::slideSideways(glm::vec3 position, const glm::vec3& motion, MoveOutcome& out) const {
  glm::vec3 remaining = motion;
  const glm::vec3 intended = motion;
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
    const Advance a = advance(position, remaining);
    remaining -= a.position - position;
    position = a.position;
    if (!a.hit) break;
    out.flags |= kCollidedSides;
    out.hits.push_back(*a.hit);
    // Sideways moves treat every surface as a wall: steps are climbed by stepping, never by the round bottom.
    glm::vec3 wall(a.hit->normal.x, 0.0f, a.hit->normal.z);
    const float wl = glm::length(wall);
    if (wl < kTiny) break;
    wall /= wl;
    remaining -= wall * glm::dot(remaining, wall);
    remaining.y = 0.0f;
    if (glm::dot(remaining, intended) <= kTiny) break;
  }
  return position;
}

glm::vec3 CapsuleMover::moveVertically(glm::vec3 position, float dy, MoveOutcome& out) const {
  if (dy > 0.0f) {
    const Advance a = advance(position, {0.0f, dy, 0.0f});
    if (a.hit) {
      out.flags |= kCollidedAbove;
      out.hits.push_back(*a.hit);
    }
    return a.position;
  }
  glm::vec3 remaining(0.0f, dy, 0.0f);
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
    const Advance a = advance(position, remaining);
    remaining -= a.position - position;
    position = a.position;
    if (!a.hit) break;
    out.flags |= kCollidedBelow;
    out.hits.push_back(*a.hit);
    // The round bottom resting on the edge of a flat top stands; only a surface too steep to stand on slides.
    if (walkable(a.hit->normal) || walkableUnder(*a.hit, position)) break;
    // Slide down along it, never up.
    remaining -= a.hit->normal * glm::dot(remaining, a.hit->normal);
    remaining.y = std::min(remaining.y, 0.0f);
  }
  return position;
}

bool CapsuleMover::walkableUnder(const SweepHit& hit, const glm::vec3& centre) const {
  glm::vec3 away(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
  const float len = glm::length(away);
  away = len > kTiny ? away / len * 0.01f : glm::vec3(0.0f);
  QueryFilter f = filter_;
  f.skipStartInside = true;
  const glm::vec3 from = hit.point + away + glm::vec3(0.0f, 0.05f, 0.0f);
  const auto under = world_.ray(from, from - glm::vec3(0.0f, 0.1f, 0.0f), f);
  return walkable(under ? under->normal : hit.normal);
}

MoveOutcome CapsuleMover::move(const glm::vec3& centre, const glm::vec3& delta, bool wasGrounded) const {
  const glm::vec3 sideways(delta.x, 0.0f, delta.z);
  MoveOutcome out;
  glm::vec3 position = depenetrate(centre, out);
  if (delta.y > 0.0f) position = moveVertically(position, delta.y, out);
  const float fall = std::max(0.0f, -delta.y);
  if (glm::length(sideways) > kTiny && spec_.stepOffset > 0.0f && wasGrounded && delta.y <= 0.0f) {
    // Try the move lifted by the step offset, then settle; keep it unless it ends on ground too steep.
    MoveOutcome trial;
    const Advance up = advance(position, {0.0f, spec_.stepOffset, 0.0f});
    const float lifted = up.position.y - position.y;
    glm::vec3 p = slideSideways(up.position, sideways, trial);
    const size_t beforeLanding = trial.hits.size();
    p = moveVertically(p, -(lifted + fall), trial);
    const bool climbed = p.y > position.y + 1e-4f;
    const SweepHit* landing = trial.hits.size() > beforeLanding ? &trial.hits.back() : nullptr;
    // A step is climbed when what it stands on is flat enough and no higher than the offset above the feet.
    const float feet = position.y - spec_.height * 0.5f - spec_.skin;
    if (!climbed ||
        (landing && landing->point.y - feet <= spec_.stepOffset + 1e-3f && walkableUnder(*landing, p))) {
      out.flags |= trial.flags;
      out.hits.insert(out.hits.end(), trial.hits.begin(), trial.hits.end());
      out.centre = p;
      return out;
    }
  }
  position = slideSideways(position, sideways, out);
  if (fall > 0.0f) position = moveVertically(position, -fall, out);
  out.centre = position;
  return out;
}

}  // namespace ink::physics
