// Reading, writing and interpolating a tweener's value, whatever its type.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/math/mathf.hpp"
#include "engine/tween/shake_path.hpp"
#include "engine/tween/tween_core.hpp"

namespace ink::tween::detail {

namespace {
glm::vec4 toVec4(float v) { return {v, 0, 0, 0}; }
glm::vec4 toVec4(const glm::vec2& v) { return {v, 0, 0}; }
glm::vec4 toVec4(const glm::vec3& v) { return {v, 0}; }
glm::vec4 toVec4(const glm::vec4& v) { return v; }
glm::vec4 toVec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// The quaternion constructor takes w first, while the packed vector keeps it last.
glm::quat toQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

template <class T>
T fromVec4(const glm::vec4& v) {
  if constexpr (std::is_same_v<T, float>) return v.x;
  else if constexpr (std::is_same_v<T, glm::quat>) return toQuat(v);
  else return T(v);
}

bool isQuat(const TweenCore& t) { return std::holds_alternative<Access<glm::quat>>(t.access); }

// An offset (degrees for rotations) applied on top of the base value.
glm::vec4 onBase(const TweenCore& t, const glm::vec4& offset) {
  // Multiplying on the right turns about the base orientation's own axes, not the world's.
  if (isQuat(t)) return toVec4(toQuat(t.base) * quat::euler(glm::vec3(offset)));
  return t.base + offset;
}
}  // namespace

glm::vec4 readValue(const TweenCore& t) {
  return std::visit(
      [](const auto& a) -> glm::vec4 {
        // A tween without accessors, such as a delayed call, reads as zero, and writeValue does
        // nothing for it.
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) return glm::vec4(0.0f);
        else return a.get ? toVec4(a.get()) : glm::vec4(0.0f);
      },
      t.access);
}

void writeValue(const TweenCore& t, const glm::vec4& v) {
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (!std::is_same_v<A, std::monostate>) {
          using T = std::decay_t<decltype(a.get())>;
          if (a.set) a.set(fromVec4<T>(v));
        }
      },
      t.access);
}

// Start-up values in the path's own terms (Euler angles, offsets...).
glm::vec4 logicalValue(const TweenCore& t) {
  const glm::vec4 raw = readValue(t);
  // Euler paths interpolate angles, so the start is converted once here and valueAt turns each
  // result back into a quaternion.
  if (t.path == Path::Euler) return toVec4(quat::toEuler(toQuat(raw)));
  return raw;
}

float distanceOf(const TweenCore& t) {
  // The difference between two quaternions' components is no angle, so plain rotations are
  // measured apart. The other paths need change to be set already.
  if (t.path == Path::Plain && isQuat(t)) return quat::angle(toQuat(t.startValue), toQuat(t.endValue));
  return glm::length(t.change);
}

void resolveValues(TweenCore& t, const glm::vec4& current, const glm::vec4& given) {
  const bool offsetPath = t.path == Path::LocalAxisAdd || t.path == Path::Shake || t.path == Path::Punch;
  // For these paths the given value is an offset from where the target stands now, so the relative
  // and from flags play no part.
  if (offsetPath) {
    t.base = current;
    t.startValue = glm::vec4(0.0f);
    t.endValue = given;
  } else {
    glm::vec4 other = given;
    // Current 10 and given 5 make 15 when relative; a from tween then runs from 15 to 10.
    // Rotations are combined by multiplying, as adding their components would not turn one by the
    // other.
    if (t.relative) other = isQuat(t) && t.path == Path::Plain ? toVec4(toQuat(current) * toQuat(given)) : current + given;
    t.startValue = t.from ? other : current;
    t.endValue = t.from ? current : other;
  }
  // Runs before the subtraction below, so an end value it changes is reflected in change.
  if (t.resolveEnd) t.resolveEnd(t);
  t.change = t.endValue - t.startValue;
}

void startupTweener(TweenCore& t) {
  // Resolving twice would add a relative offset twice: 5 on top of 10 gives 15, and a second pass
  // would give 25.
  if (t.startupDone) return;
  t.startupDone = true;
  resolveValues(t, logicalValue(t), t.endValue);
  if (t.speedBased) {
    // Until now duration held the speed: a distance of 10 at speed 5 becomes 2 seconds. A speed of
    // zero gives a zero duration instead of a division by zero.
    const float speed = t.duration;
    t.duration = speed > 0.0f ? distanceOf(t) / speed : 0.0f;
    t.speedBased = false;
  }
}

glm::vec4 valueAt(const TweenCore& t, int cycles, float eased) {
  switch (t.path) {
    case Path::Shake: {
      const int swings = swingCount(t.shake.vibrato, t.duration);
      glm::vec3 o = shakeOffset(t.shake, glm::vec3(t.endValue), swings, eased);
      if (t.shake.snapping) o = glm::round(o);
      return onBase(t, toVec4(o));
    }
    case Path::Punch: {
      glm::vec3 o = punchOffset(t.shake, glm::vec3(t.endValue), swingCount(t.shake.vibrato, t.duration), eased);
      if (t.shake.snapping) o = glm::round(o);
      return onBase(t, toVec4(o));
    }
    // Finished cycles add whole changes: with 90 degrees, 2 cycles and eased 0.5, the base is
    // turned by 225 degrees.
    case Path::LocalAxisAdd: return onBase(t, t.startValue + t.change * (static_cast<float>(cycles) + eased));
    case Path::Euler: return toVec4(quat::euler(glm::vec3(t.startValue + t.change * (cycles + eased))));
    case Path::Plain:
      if (isQuat(t)) {
        glm::quat q = glm::slerp(toQuat(t.startValue), toQuat(t.endValue), eased);
        // Repeats the whole start-to-end turn for each finished cycle. From 0 to 30 degrees about
        // one axis, 2 cycles and eased 0.5 give 15 + 60 = 75 degrees.
        if (cycles > 0) q = glm::pow(toQuat(t.endValue) * glm::inverse(toQuat(t.startValue)), float(cycles)) * q;
        return toVec4(glm::normalize(q));
      }
      return t.startValue + t.change * (static_cast<float>(cycles) + eased);
  }
  return t.startValue;
}

}  // namespace ink::tween::detail
