/*
 * Stores a local pose per transform and derives the world matrix and rotation from it on demand.
 * Setters write local values, converting world input through the parent first, and then call
 * markDirty to flag the whole subtree. The next world query rebuilds the cached values, refreshing
 * dirty ancestors on the way. Hierarchy changes keep parent_ and the parent's children_ in step.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"

namespace ink {

Transform::~Transform() = default;

// Children are visited even if already dirty, so version_ and hasChanged record every change, read
// or not. The hook runs before the children are flagged, so a child's cached world pose may still
// be old at that point.
void Transform::markDirty() {
  dirty_ = true;
  hasChanged = true;
  ++version_;
  onTransformChanged();
  for (Transform* c : children_) c->markDirty();
}

void Transform::updateWorld() const {
  if (!dirty_) return;
  // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
  // (5,0,0), the point (1,0,0) lands at (7,0,0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is cached apart from the matrix, whose axes also carry scale. Normalizing keeps
    // rounding errors from building up along the chain.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  markDirty();
}
void Transform::setLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  markDirty();
}
void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  markDirty();
}
glm::vec3 Transform::localEulerAngles() const { return quat::toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quat::euler(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
  updateWorld();
  return world_;
}
// Inverted anew on each call; only the forward matrix is cached.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}
// Multiplies scales axis by axis and ignores rotation, so under rotated parents with uneven scale
// it only approximates the true world scale.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::setPosition(const glm::vec3& p) {
  // With an unrotated, unscaled parent at (10,0,0), the world point (12,0,0) is stored as local
  // (2,0,0).
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  markDirty();
}
void Transform::setRotation(const glm::quat& q) {
  // World rotation is parent * local, so the parent's inverse goes on the left to recover the
  // local part.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  markDirty();
}
// Writes both values before a single markDirty, so the subtree is walked once instead of twice.
void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  markDirty();
}
glm::vec3 Transform::eulerAngles() const { return quat::toEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(quat::euler(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::setForward(const glm::vec3& direction) { setRotation(quat::lookRotation(direction)); }

glm::vec3 Transform::transformPoint(const glm::vec3& p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1)); }
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}
// Uses rotation alone, so the length is kept; transformVector also applies scale, and its w of 0
// drops the translation.
glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::transformVector(const glm::vec3& v) const { return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0)); }

void Transform::translate(const glm::vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
  glm::quat r = quat::euler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  glm::quat r = quat::angleAxis(degrees, axis);
  // Turns the offset from the pivot: position (3,0,0) around point (1,0,0) by 180 degrees about Y
  // has offset (2,0,0), which becomes (-2,0,0) and gives (-1,0,0).
  setPositionAndRotation(point + r * (position() - point), r * rotation());
}

void Transform::lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  glm::vec3 dir = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(quat::lookRotation(dir, worldUp));
}

Transform* Transform::child(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Follows the first child with a matching name at each level and does not go back to try a later
// sibling of the same name. Empty parts are skipped, so "Arm//Hand" equals "Arm/Hand", and an
// empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject().name() == part && !c->gameObject().isDestroyRequested()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// Counts a transform as its own child, which lets setParent refuse to parent one to itself.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) {
    return 0;
  }
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // The list is already one shorter here: with three siblings, index 5 is clamped to 2, the last
  // place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  onParentChanged();
}

// The count is one past the last index; setSiblingIndex clamps it to the end.
void Transform::setAsLastSibling() { setSiblingIndex(parent_ ? parent_->childCount() : 0); }

// Changes only the links; marking dirty and notifying are left to the caller. An index out of
// range, such as -1, appends.
void Transform::attachTo(Transform* parent, int index) {
  if (parent_) {
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
  }
  parent_ = parent;
  if (parent_) {
    auto& s = parent_->children_;
    if (index < 0 || index > static_cast<int>(s.size())) index = static_cast<int>(s.size());
    s.insert(s.begin() + index, this);
  }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // Taken before relinking, because lossyScale walks parent_ and a dirty cache would be rebuilt
  // against the new parent.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  attachTo(parent, -1);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis gives 0 instead of
    // a division by zero.
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0);
  }
  // Needed even when the local values are kept, since the new parent changes the world pose.
  markDirty();
  onParentChanged();
  if (!gameObject().isTemplate()) World::current().onParentChanged(gameObject());
}

void Transform::detachChildren() {
  // Iterates over a copy because setParent erases each child from children_.
  auto copy = children_;
  for (Transform* c : copy) c->setParent(nullptr, true);
}

}  // namespace ink
