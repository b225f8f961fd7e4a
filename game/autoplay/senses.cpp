/*
 * Gives the bot its view of the world: where the player stands and looks, where targets are, and
 * what is in sight. refresh takes a snapshot of the player, and the sight, crosshair and threat
 * queries cast from that snapshot, so it has to run before them in a frame. Targets are looked up
 * afresh on each call, as a fixed point or as an active object of the current scene. Rays ignore
 * triggers and the player's own layer.
 */
#include "game/autoplay/senses.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace autoplay {

namespace {
ink::PhysicsWorld* physics() { return ink::Engine::current().findService<ink::PhysicsWorld>(); }

ink::LayerMask without(ink::LayerMask mask, const char* layerName) {
  // An unknown layer name gives a negative index, which must not be used as a shift; the mask then
  // stays as it was.
  if (const int layer = ink::layers::nameToLayer(layerName); layer >= 0) mask.value &= ~(1u << layer);
  return mask;
}

// The main camera counts only while it hangs under the player, so a camera placed elsewhere, as
// for a cutscene, gives null.
ink::Camera* viewOf(const ink::GameObject& player) {
  ink::Camera* camera = ink::Camera::main();
  return camera && camera->transform().isChildOf(player.transform()) ? camera : nullptr;
}

// The node between the camera and the player's body that the look pitches: the way the player faces, without the
// camera's sway (which lags behind every turn) and the way the game casts its interaction ray.
const ink::Transform& headOf(const ink::Transform& camera, const ink::Transform& body) {
  // Climbs until the parent is the body; a camera attached directly to the body is its own head.
  const ink::Transform* node = &camera;
  while (node->parent() && node->parent() != &body) node = node->parent();
  return *node;
}
}  // namespace

ink::LayerMask sightMask() { return without(ink::kDefaultRaycastLayers, "Player"); }
ink::LayerMask wayMask() { return without(sightMask(), "Ai"); }

bool Senses::isPartOf(const ink::Transform& node, const ink::GameObject& root) {
  return &node == &root.transform() || node.isChildOf(root.transform());
}

void Senses::refresh(float dt) {
  doors_.refresh(dt);
  // Looked for again every quarter of a second while there is none (a title, a loader): a search goes through every
  // object.
  if (!playerObject_ && ++sinceSearch_ >= 15) {
    sinceSearch_ = 0;
    playerObject_ = ink::GameObject::findWithTag("Player");
  }
  ink::GameObject* player = playerObject_.get();
  player_.present = player && player->activeInHierarchy();
  // The other fields keep their last values while the player is absent, so check present before
  // using them.
  if (!player_.present) return;
  const ink::Transform& node = player->transform();
  player_.body = node.position();
  // Stands in for half the capsule's height when there is no character controller. It is taken off
  // the body position to find the feet, so the body's origin is treated as the capsule's middle.
  float halfHeight = 0.9f;
  if (auto* capsule = player->getComponent<ink::CharacterController>()) {
    halfHeight = capsule->height() * 0.5f;
    player_.radius = capsule->radius();
  }
  player_.feet = player_.body - glm::vec3(0.0f, halfHeight, 0.0f);
  if (ink::Camera* camera = viewOf(*player)) {
    player_.eye = camera->transform().position();
    player_.forward = headOf(camera->transform(), node).forward();
  } else {
    // Without a view of its own the eye is set at 0.8 of the half height above the middle: 0.72 m
    // for the default 0.9.
    player_.eye = player_.body + glm::vec3(0.0f, halfHeight * 0.8f, 0.0f);
    player_.forward = node.forward();
  }
  const glm::vec3 bodyForward = node.forward();
  // Yaw is 0 along +z and 90 along +x; the body's is kept apart from the head's because the two
  // nodes can turn separately.
  player_.bodyYaw = glm::degrees(std::atan2(bodyForward.x, bodyForward.z));
  const glm::vec3& f = player_.forward;
  player_.yaw = glm::degrees(std::atan2(f.x, f.z));
  // Positive is up. Rounding can push f.y just past 1, where asin would give NaN, hence the clamp.
  player_.pitch = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
}

// Null for a point target and for an object that is missing or inactive. The runner that presses
// until its target has gone takes this null as its end.
ink::GameObject* Senses::object(const Target& target) const {
  if (!target.isObject()) return nullptr;
  ink::GameObject* found = ink::Engine::current().scenes().activeScene().findById(target.id);
  return found && found->activeInHierarchy() ? found : nullptr;
}

// Joins the boxes of the enabled renderers at or below the object. lo and hi are left untouched
// when it returns false, so callers need a fallback.
bool Senses::boundsOf(const ink::GameObject& object, glm::vec3& lo, glm::vec3& hi) {
  bool any = false;
  for (const ink::Renderer* r : object.getComponentsInChildren<ink::Renderer>()) {
    if (!r->enabled()) continue;
    const ink::Bounds& b = r->bounds();
    lo = any ? glm::min(lo, b.min()) : b.min();
    hi = any ? glm::max(hi, b.max()) : b.max();
    any = true;
  }
  return any;
}

glm::vec3 Senses::aimPoint(const ink::GameObject& object) {
  glm::vec3 lo(0.0f), hi(0.0f);
  return boundsOf(object, lo, hi) ? (lo + hi) * 0.5f : object.transform().position();
}

// Finds the surface at the top of a target: the ray starts 0.25 m above the top centre of its
// bounds and may land on the target itself. When nothing is hit, the starting place is returned as
// it is.
std::optional<glm::vec3> Senses::top(const Target& target) const {
  ink::PhysicsWorld* world = physics();
  std::optional<glm::vec3> from = target.point;
  if (const ink::GameObject* o = object(target)) {
    glm::vec3 lo(0.0f), hi(0.0f);
    from = boundsOf(*o, lo, hi) ? glm::vec3((lo.x + hi.x) * 0.5f, hi.y, (lo.z + hi.z) * 0.5f) : o->transform().position();
  }
  if (!from || !world) return from;
  auto hit = world->raycast(*from + glm::vec3(0.0f, 0.25f, 0.0f), glm::vec3(0, -1, 0), 6.0f, wayMask(),
                            ink::QueryTriggerInteraction::Ignore);
  return hit ? hit->point : *from;
}

std::optional<glm::vec3> Senses::locate(const Target& target) const {
  // A fixed point takes precedence over an object lookup.
  if (target.point) return target.point;
  if (const ink::GameObject* o = object(target)) return aimPoint(*o);
  return std::nullopt;
}

// Finds what lies beneath a target. Unlike top, it passes over hits on the target's own parts, so
// an object on a table gives the table; with no other hit the target's own place is returned.
std::optional<glm::vec3> Senses::ground(const Target& target) const {
  const std::optional<glm::vec3> at = locate(target);
  ink::PhysicsWorld* world = physics();
  if (!at || !world) return at;
  const ink::GameObject* self = object(target);
  for (const ink::RaycastHit& hit : world->raycastAll(*at + glm::vec3(0.0f, 0.25f, 0.0f), glm::vec3(0, -1, 0), 6.0f,
                                                       sightMask(), ink::QueryTriggerInteraction::Ignore))
    if (!self || !hit.transform() || !isPartOf(*hit.transform(), *self)) return hit.point;
  return at;
}

bool Senses::sees(const glm::vec3& point, const ink::GameObject* target) const {
  ink::PhysicsWorld* world = physics();
  if (!world || !player_.present) return false;
  const glm::vec3 to = point - player_.eye;
  const float distance = glm::length(to);
  if (distance < 1e-3f) return true;
  // The ray stops 5 cm short so that the surface the point lies on does not hide it. A hit on the
  // target's own parts still counts as seeing it.
  auto hit = world->raycast(player_.eye, to / distance, distance - 0.05f, sightMask(), ink::QueryTriggerInteraction::Ignore);
  return !hit || (target && hit->transform() && isPartOf(*hit->transform(), *target));
}

ink::GameObject* Senses::underCrosshair(float distance) const {
  ink::PhysicsWorld* world = physics();
  if (!world || !player_.present) return nullptr;
  auto hit = world->raycast(player_.eye, player_.forward, distance, sightMask(), ink::QueryTriggerInteraction::Ignore);
  return hit ? hit->gameObject() : nullptr;
}

// A hit on a child of the target counts, since colliders often sit below the object that carries
// the id.
bool Senses::aimsAt(const ink::GameObject& target, float distance) const {
  const ink::GameObject* seen = underCrosshair(distance);
  return seen && isPartOf(seen->transform(), target);
}

const std::vector<Threat>& Senses::threats(float range) {
  const uint64_t frame = ink::Engine::current().time().frameCount();
  // The list is built at most once a frame, and later calls in that frame get it as it stands.
  if (frame == threatsFrame_) return threats_;
  threatsFrame_ = frame;
  threats_.clear();
  ink::PhysicsWorld* world = physics();
  const int ai = ink::layers::nameToLayer("Ai");
  // The negative check has to come before the shift that makes the layer mask below.
  if (!world || ai < 0 || !player_.present) return threats_;
  for (ink::Collider* c : world->overlapSphere(player_.body, range, ink::LayerMask{1u << ai},
                                               ink::QueryTriggerInteraction::Ignore)) {
    ink::GameObject& o = c->gameObject();
    const glm::vec3 at = o.transform().position();
    // An object with several colliders turns up once for each, but is listed once.
    if (std::any_of(threats_.begin(), threats_.end(), [&](const Threat& t) { return t.object.get() == &o; })) continue;
    // Looks half a metre above the object's origin, so that an origin at floor level is not hidden
    // by the floor.
    if (!sees(at + glm::vec3(0.0f, 0.5f, 0.0f), &o)) continue;
    threats_.push_back({at, glm::distance(at, player_.body), ink::Ref<ink::GameObject>(&o)});
  }
  // Nearest first, so the front of the list is the closest threat.
  std::sort(threats_.begin(), threats_.end(), [](const Threat& a, const Threat& b) { return a.distance < b.distance; });
  return threats_;
}

}  // namespace autoplay
