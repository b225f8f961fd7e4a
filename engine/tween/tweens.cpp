/*
 * Builds tweens and sequences for game code and passes searches and kills on to the engine's tween
 * service. The `to` functions pack the end value into a vec4 and hand it over with typed
 * accessors; createTweener puts both into a pooled core, and the caller gets a handle to it.
 * Values are read and resolved later, when the tween starts.
 */
#include "engine/tween/tweens.hpp"

#include "engine/core/object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tween_module.hpp"

namespace ink::tween {

namespace detail {
// Installs the module on first use, so tweens made before set-up still run.
TweenManager& manager() {
  Engine& engine = Engine::current();
  TweenManager& m = engine.service<TweenManager>();
  // Installing also resets the defaults, so it has to happen before a caller gets to change them
  // through defaults().
  if (!m.installed) installTweenModule(engine);
  return m;
}

TweenCore& createTweener(Accessors access, const glm::vec4& end, float duration) {
  TweenCore& t = manager().create(false);
  t.access = std::move(access);
  t.endValue = end;
  // A negative duration counts as zero, which completes on the first step past the delay.
  t.duration = std::max(0.0f, duration);
  return t;
}
}  // namespace detail

using detail::manager;

// type_identity_t leaves `end` alone to decide T, so lambdas can be passed and convert to
// std::function.
template <TweenValue T>
Tween to(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T end,
         float duration) {
  glm::vec4 packed;
  if constexpr (std::is_same_v<T, float>) packed = glm::vec4(end, 0, 0, 0);
  else if constexpr (std::is_same_v<T, glm::vec2>) packed = glm::vec4(end, 0, 0);
  else if constexpr (std::is_same_v<T, glm::vec3>) packed = glm::vec4(end, 0);
  else if constexpr (std::is_same_v<T, glm::quat>) packed = glm::vec4(end.x, end.y, end.z, end.w);
  else packed = end;
  return Tween(detail::createTweener(detail::Access<T>{std::move(getter), std::move(setter)}, packed, duration));
}

template <TweenValue T>
Tween to(Object& target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  return to<T>(std::move(getter), std::move(setter), end, duration).setTarget(target);
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here.
#define INK_TWEEN_VALUE(T)                                                                              \
  template Tween to<T>(std::function<T()>, std::function<void(T)>, T, float);                         \
  template Tween to<T>(Object&, std::function<T()>, std::function<void(T)>, T, float);
INK_TWEEN_VALUE(float)
INK_TWEEN_VALUE(glm::vec2)
INK_TWEEN_VALUE(glm::vec3)
INK_TWEEN_VALUE(glm::vec4)
INK_TWEEN_VALUE(glm::quat)
#undef INK_TWEEN_VALUE

Sequence sequence() { return Sequence(manager().create(true)); }

// A tween without accessors whose duration is the wait: with 2 seconds, onComplete fires once 2
// seconds have elapsed. Even a zero delay waits for a tween update and does not call `fn` from
// here.
Tween delayedCall(float delay, std::function<void()> fn) {
  detail::TweenCore& t = manager().create(false);
  t.duration = std::max(0.0f, delay);
  t.ease = Ease::Linear;
  return Tween(t).onComplete(std::move(fn));
}

int killTarget(const Object& target, bool complete) { return manager().killTarget(target, complete); }
int kill(int id, bool complete) { return manager().killId(id, complete); }
int kill(std::string_view id, bool complete) { return manager().killId(id, complete); }
void killAll() { manager().killAll(); }
int playingCount() { return static_cast<int>(manager().playingCount()); }
TweenDefaults& defaults() { return manager().defaults; }
void resetDefaults() { manager().defaults = TweenDefaults{}; }

}  // namespace ink::tween
