/*
 * Builds tweens that drive a Transform through getter and setter pairs. Each public function packs
 * its end value, angles or strength into a vec4, creates a pooled tweener from it, and sets the
 * path that decides how that vec4 is read. The accessors hold a raw Transform pointer, so each
 * tween also takes the transform as its target, which ties its life to the node. Core fields are
 * filled in before the handle is returned, because the caller may chain a call that starts the
 * tween up at once.
 */
#include "engine/tween/transform_tweens.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/tween/tween_manager.hpp"

namespace ink::tween {

using detail::Access;
using detail::Path;
using detail::TweenCore;

namespace {
glm::vec4 pack(const glm::vec3& v) { return {v, 0.0f}; }
// Same x, y, z, w order that readValue uses for quaternions.
glm::vec4 pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

Tween make(Transform& t, detail::Accessors access, const glm::vec4& end, float duration, Path path = Path::Plain) {
  TweenCore& core = detail::createTweener(std::move(access), end, duration);
  core.path = path;
  return Tween(core).setTarget(t);
}

// One component of a vector property, by index; the property is a template argument so captures stay small.
template <auto Get, auto Set>
Tween axis(Transform& t, int i, float value, float duration) {
  Transform* tr = &t;
  return make(t, Access<float>{[tr, i] { return (tr->*Get)()[i]; },
                               [tr, i](float v) {
                                 // The vector is read again at every write, so tweens on different
                                 // axes can run together: writing 5 to index 1 of (1, 2, 3) gives
                                 // (1, 5, 3), and the other two components keep whatever they hold
                                 // by then.
                                 glm::vec3 p = (tr->*Get)();
                                 p[i] = v;
                                 (tr->*Set)(p);
                               }},
              glm::vec4(value, 0, 0, 0), duration);
}

Access<glm::vec3> worldPosition(Transform* tr) {
  return {[tr] { return tr->position(); }, [tr](glm::vec3 p) { tr->setPosition(p); }};
}
Access<glm::vec3> localPosition(Transform* tr) {
  return {[tr] { return tr->localPosition(); }, [tr](glm::vec3 p) { tr->setLocalPosition(p); }};
}
Access<glm::vec3> localScale(Transform* tr) {
  return {[tr] { return tr->localScale(); }, [tr](glm::vec3 s) { tr->setLocalScale(s); }};
}
Access<glm::quat> worldRotation(Transform* tr) {
  return {[tr] { return tr->rotation(); }, [tr](glm::quat q) { tr->setRotation(q); }};
}
Access<glm::quat> localRotation(Transform* tr) {
  return {[tr] { return tr->localRotation(); }, [tr](glm::quat q) { tr->setLocalRotation(q); }};
}

// The accessors read and write a quaternion in every mode; only the meaning of the end value
// differs. Euler and LocalAxisAdd pack the angles themselves, so 370 degrees stays distinct from
// 10. Shortest converts to a quaternion first, where both are the same orientation, and leaves the
// path Plain.
Tween rotation(Transform& t, Access<glm::quat> access, const glm::vec3& euler, float duration, RotateMode mode) {
  switch (mode) {
    case RotateMode::Euler: return make(t, std::move(access), pack(euler), duration, Path::Euler);
    case RotateMode::LocalAxisAdd: return make(t, std::move(access), pack(euler), duration, Path::LocalAxisAdd);
    case RotateMode::Shortest: break;
  }
  return make(t, std::move(access), pack(quat::euler(euler)), duration);
}

// The end value carries the strength or punch vector, not a destination. As the path is neither
// Plain nor Euler, Tween::from() leaves these tweens alone.
Tween vibration(Transform& t, detail::Accessors access, float duration, const glm::vec3& amount, Path path,
                detail::ShakeSettings settings) {
  TweenCore& core = detail::createTweener(std::move(access), pack(amount), duration);
  core.path = path;
  // A core starts with OutQuad, which would crowd the swings towards the beginning; linear
  // progress spaces them evenly in time.
  core.ease = Ease::Linear;
  core.shake = settings;
  return Tween(core).setTarget(t);
}

detail::ShakeSettings shakeSettings(const ShakeOptions& o) {
  // Filled by position in ShakeSettings order, where fadeOut comes before snapping, the reverse of
  // ShakeOptions. Each call draws a new seed from the engine's random stream, so the order in
  // which shakes are created affects their motion.
  return {o.vibrato, o.randomness, 1.0f, o.fadeOut, o.snapping, Engine::current().random().next()};
}

detail::ShakeSettings punchSettings(int vibrato, float elasticity) {
  // The seed stays 0: punch points do not use it, so creating a punch leaves the engine's random
  // stream untouched.
  detail::ShakeSettings s;
  s.vibrato = vibrato;
  s.elasticity = elasticity;
  return s;
}

// Faces the point given as the end value, from the node's position when the tween starts; the up vector rides in
// the otherwise unused base.
void resolveLookAt(TweenCore& core) {
  // The cast relies on the target still being the Transform that lookAt stored.
  const auto* tr = static_cast<const Transform*>(core.target.get());
  if (!tr) return;
  const glm::vec3 point(core.endValue), up(core.base);
  // Until this line endValue is a world point; afterwards it is a quaternion for the Plain path to
  // interpolate to. A node at (1, 0, 0) looking at (1, 0, 5) faces along (0, 0, 5).
  core.endValue = pack(quat::lookRotation(point - tr->position(), up));
}
}  // namespace

Tween move(Transform& t, const glm::vec3& p, float d) { return make(t, worldPosition(&t), pack(p), d); }
Tween moveX(Transform& t, float x, float d) { return axis<&Transform::position, &Transform::setPosition>(t, 0, x, d); }
Tween moveY(Transform& t, float y, float d) { return axis<&Transform::position, &Transform::setPosition>(t, 1, y, d); }
Tween moveZ(Transform& t, float z, float d) { return axis<&Transform::position, &Transform::setPosition>(t, 2, z, d); }
Tween moveLocal(Transform& t, const glm::vec3& p, float d) { return make(t, localPosition(&t), pack(p), d); }
Tween moveLocalX(Transform& t, float x, float d) {
  return axis<&Transform::localPosition, &Transform::setLocalPosition>(t, 0, x, d);
}
Tween moveLocalY(Transform& t, float y, float d) {
  return axis<&Transform::localPosition, &Transform::setLocalPosition>(t, 1, y, d);
}
Tween moveLocalZ(Transform& t, float z, float d) {
  return axis<&Transform::localPosition, &Transform::setLocalPosition>(t, 2, z, d);
}

Tween rotate(Transform& t, const glm::vec3& euler, float d, RotateMode mode) {
  return rotation(t, worldRotation(&t), euler, d, mode);
}
Tween rotate(Transform& t, const glm::quat& q, float d) { return make(t, worldRotation(&t), pack(q), d); }
Tween rotateLocal(Transform& t, const glm::vec3& euler, float d, RotateMode mode) {
  return rotation(t, localRotation(&t), euler, d, mode);
}
Tween rotateLocal(Transform& t, const glm::quat& q, float d) { return make(t, localRotation(&t), pack(q), d); }
Tween rotateBy(Transform& t, const glm::vec3& degrees, float d) {
  return rotation(t, localRotation(&t), degrees, d, RotateMode::LocalAxisAdd);
}

// The facing can't be computed here, since the node may move before the tween starts, during a
// delay for example. The point and up vector are parked in the core until resolveEnd runs at
// start-up.
Tween lookAt(Transform& t, const glm::vec3& point, float d, const glm::vec3& up) {
  TweenCore& core = detail::createTweener(worldRotation(&t), pack(point), d);
  core.base = pack(up);
  core.resolveEnd = &resolveLookAt;
  return Tween(core).setTarget(t);
}

Tween scale(Transform& t, const glm::vec3& s, float d) { return make(t, localScale(&t), pack(s), d); }
Tween scale(Transform& t, float s, float d) { return scale(t, glm::vec3(s), d); }
Tween scaleX(Transform& t, float x, float d) {
  return axis<&Transform::localScale, &Transform::setLocalScale>(t, 0, x, d);
}
Tween scaleY(Transform& t, float y, float d) {
  return axis<&Transform::localScale, &Transform::setLocalScale>(t, 1, y, d);
}
Tween scaleZ(Transform& t, float z, float d) {
  return axis<&Transform::localScale, &Transform::setLocalScale>(t, 2, z, d);
}

Tween shakePosition(Transform& t, float d, const glm::vec3& strength, const ShakeOptions& o) {
  return vibration(t, worldPosition(&t), d, strength, Path::Shake, shakeSettings(o));
}
Tween shakePosition(Transform& t, float d, float strength, const ShakeOptions& o) {
  return shakePosition(t, d, glm::vec3(strength), o);
}
Tween shakeLocalPosition(Transform& t, float d, const glm::vec3& strength, const ShakeOptions& o) {
  return vibration(t, localPosition(&t), d, strength, Path::Shake, shakeSettings(o));
}
Tween shakeRotation(Transform& t, float d, const glm::vec3& strength, const ShakeOptions& o) {
  return vibration(t, localRotation(&t), d, strength, Path::Shake, shakeSettings(o));
}
Tween shakeScale(Transform& t, float d, const glm::vec3& strength, const ShakeOptions& o) {
  return vibration(t, localScale(&t), d, strength, Path::Shake, shakeSettings(o));
}

Tween punchPosition(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return vibration(t, worldPosition(&t), d, punch, Path::Punch, punchSettings(vibrato, elasticity));
}
Tween punchLocalPosition(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return vibration(t, localPosition(&t), d, punch, Path::Punch, punchSettings(vibrato, elasticity));
}
Tween punchRotation(Transform& t, const glm::vec3& degrees, float d, int vibrato, float elasticity) {
  return vibration(t, localRotation(&t), d, degrees, Path::Punch, punchSettings(vibrato, elasticity));
}
// The punch is added to the starting scale. For a scale of 1, a punch of 0.5 over 0.5 seconds at
// vibrato 10 makes 5 swings: the first reaches 1.5, and the second, at elasticity 1, drops to
// 0.625.
Tween punchScale(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return vibration(t, localScale(&t), d, punch, Path::Punch, punchSettings(vibrato, elasticity));
}

}  // namespace ink::tween
