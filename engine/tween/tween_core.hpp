#pragma once
// The pooled state behind a Tween or Sequence handle, and the stepping that moves it. Internal to the library.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_options.hpp"

namespace ink::tween::detail {

class TweenManager;

template <class T>
struct Access {
  std::function<T()> get;
  std::function<void(T)> set;
};
using Accessors = std::variant<std::monostate, Access<float>, Access<glm::vec2>, Access<glm::vec3>, Access<glm::vec4>,
                               Access<glm::quat>>;

// How a tweener turns its interpolated value into what it writes.
enum class Path : uint8_t {
  Plain,         // the value itself (quaternions: spherical, the short way)
  Euler,         // a quaternion driven through Euler angles
  LocalAxisAdd,  // base * euler(value): angles added about the local axes
  Shake,         // base plus (or, for rotations, times) a seeded vibration that returns to zero
  Punch,         // base plus a decaying oscillation along one vector
};

struct ShakeSettings {
  int vibrato = 10;
  float randomness = 90.0f;  // degrees each swing may turn away from the opposite of the previous one
  float elasticity = 1.0f;   // punches: how far past the base each bounce goes
  bool fadeOut = true;
  bool snapping = false;
  uint32_t seed = 0;
};

struct Child;

// Fields read by every update come first, so a running tween touches as few cache lines as possible.
struct TweenCore {
  // Stepping state.
  bool active = false;  // false once killed
  bool isSequence = false;
  bool paused = false;
  bool complete = false;
  bool started = false;  // start values read and onStart fired
  bool hasTarget = false;
  bool unscaled = false;
  UpdateType updateType = UpdateType::Normal;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  uint32_t epoch = 0;  // bumped by every state change; a stepping that sees it move stops (re-entrancy)
  TweenCore* parent = nullptr;
  double elapsed = 0.0;  // since the (re)start, delay included
  float duration = 0.0f;
  float delay = 0.0f;
  float timeScale = 1.0f;
  float overshoot = ease::kDefaultOvershoot;
  int loops = 1;
  int completedLoops = 0;

  // Tweener values.
  Path path = Path::Plain;
  bool from = false;
  bool startupDone = false;  // start/end resolved
  bool relative = false;
  bool speedBased = false;
  bool autoKill = true;
  glm::vec4 startValue{0.0f}, change{0.0f};
  Accessors access;
  std::function<void()> onUpdate, onStepComplete;

  // Rarely read.
  std::function<void()> onStart, onComplete, onKill;
  glm::vec4 endValue{0.0f}, base{0.0f};
  Ref<Object> target;
  TweenManager* manager = nullptr;
  uint32_t slot = 0;
  int intId = 0;
  bool hasIntId = false;
  std::string stringId;
  AnimationCurve curve;
  ShakeSettings shake;
  void (*resolveEnd)(TweenCore&) = nullptr;  // computes the end at start-up from the start (look-at)

  // Sequence.
  std::vector<Child> children;
  float lastAppendAt = 0.0f;
  float sequencePosition = -1.0f;  // within the current loop; -1 before a loop plays (its 0 callbacks are due)

  float fullDuration() const;  // delay + every loop; infinite for endless loops
};

struct Child {
  float at = 0.0f;
  TweenCore* tween = nullptr;         // or a callback
  std::function<void()> callback;
};

// Reads the tweened value, as a vec4 (quaternions as x, y, z, w).
glm::vec4 readValue(const TweenCore& t);
void writeValue(const TweenCore& t, const glm::vec4& v);
// The value to write after `cycles` whole loops (incremental loops) at eased progress `eased`.
glm::vec4 valueAt(const TweenCore& t, int cycles, float eased);
// Resolves start and end from the current value: relative and "from" ends, offsets' base, speed into duration.
void startupTweener(TweenCore& t);

// Moves a tween to `elapsed` seconds since its start, firing callbacks on the way. Returns false when a callback
// changed the tween (killed, completed, restarted...), which ends this stepping at once.
bool gotoElapsed(TweenCore& t, double elapsed);
// Puts a tween back at its start without callbacks (restart, rewind, a sequence starting a loop again).
void rewindSilently(TweenCore& t);
// Tweener and sequence halves of the stepping.
bool gotoTweener(TweenCore& t, int loop, float position, uint32_t epoch);
bool gotoSequence(TweenCore& t, double elapsed, uint32_t epoch);
// Fires the step callbacks of loops finished since the last stepping and, once done, the completion.
bool reportLoops(TweenCore& t, int completed, bool done, uint32_t epoch);
// Calls one callback; false when it changed the tween it belongs to.
bool fire(TweenCore& t, const std::function<void()>& fn, uint32_t epoch);

}  // namespace ink::tween::detail
