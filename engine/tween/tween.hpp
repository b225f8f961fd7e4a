#pragma once
// Handles to pooled tweens and sequences, with a fluent set-up:
//
//   tween::move(door, {0, 2, 0}, 1.5f).setEase(Ease::OutBack).setDelay(0.2f).onComplete([this] { opened(); });
//
// A handle stays valid while its tween lives. Once the tween is killed (completed with auto-kill, killed by target or
// id, or its target destroyed) every call on the handle does nothing and queries answer as for a dead tween; copying
// a handle is free. Tweens nested in a sequence are driven by it: their own controls do nothing.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_options.hpp"

namespace ink {

class Object;
class AnimationCurve;

namespace tween::detail {
struct TweenCore;
class TweenManager;
}  // namespace tween::detail

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(tween::detail::TweenCore& core);

  bool isActive() const { return core() != nullptr; }
  explicit operator bool() const { return isActive(); }
  // Active, not paused and not complete.
  bool isPlaying() const;
  bool isComplete() const;
  bool isNested() const;
  // One loop (the default), or delay plus every loop (infinite for endless loops).
  float duration(bool includeLoops = false) const;
  float elapsed(bool includeLoops = true) const;
  // Progress in [0, 1] through the current loop, or through all loops.
  float elapsedPercentage(bool includeLoops = true) const;
  int completedLoops() const;

  void pause();
  void play();
  void togglePause();
  // Back to the start and playing; the delay runs again unless `includeDelay` is false.
  void restart(bool includeDelay = true);
  // Back to the start, paused.
  void rewind(bool includeDelay = true);
  // Jumps to the end, firing the callbacks on the way (endless tweens cannot complete).
  void complete();
  void kill(bool completeFirst = false);
  // Jumps to a time since the start (delay included).
  void gotoTime(float seconds, bool andPlay = false);

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.manager_ == b.manager_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 protected:
  tween::detail::TweenCore* core() const;
  static tween::detail::TweenCore* coreOf(const TweenHandle& h) { return h.core(); }
  // Options, applied only while the tween lives (shared by Tween and Sequence through TweenOptions).
  void applyEase(Ease ease, float overshoot);
  void applyCurve(const AnimationCurve& curve);
  void applyDelay(float seconds);
  void applyLoops(int loops, LoopType type);
  void applyUpdate(UpdateType type, bool unscaled);
  void applyAutoKill(bool autoKill);
  void applyId(int id);
  void applyId(std::string_view id);
  void applyTarget(Object& target);
  void applyTimeScale(float scale);
  void applyPaused(bool paused);
  enum class Callback { Start, Update, StepComplete, Complete, Kill };
  void applyCallback(Callback which, std::function<void()> fn);

 private:
  tween::detail::TweenManager* manager_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// The fluent options, returning the handle's own type so chains keep their type.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;
  // Out-quad unless told otherwise; the overshoot shapes the back easings (others ignore it).
  Self& setEase(Ease ease, float overshoot = ease::kDefaultOvershoot) { applyEase(ease, overshoot); return self(); }
  // A custom easing: the curve's time axis is stretched over the tween.
  Self& setEase(const AnimationCurve& curve) { applyCurve(curve); return self(); }
  // Waits once before the first loop.
  Self& setDelay(float seconds) { applyDelay(seconds); return self(); }
  Self& setLoops(int loops, LoopType type = LoopType::Restart) { applyLoops(loops, type); return self(); }
  // Fixed-step tweens always advance by the fixed delta; `unscaled` applies to frame updates.
  Self& setUpdate(UpdateType type, bool unscaled = false) { applyUpdate(type, unscaled); return self(); }
  // Runs on unscaled time: keeps going while the time scale is 0.
  Self& setUnscaled(bool unscaled = true) { applyUpdate(UpdateType::Normal, unscaled); return self(); }
  // Whether completion kills the tween (the default); a kept tween can be rewound and replayed.
  Self& setAutoKill(bool autoKill) { applyAutoKill(autoKill); return self(); }
  Self& setId(int id) { applyId(id); return self(); }
  Self& setId(std::string_view id) { applyId(id); return self(); }
  // What kill-by-target finds it by; its destruction kills the tween quietly.
  Self& setTarget(Object& target) { applyTarget(target); return self(); }
  Self& setTimeScale(float scale) { applyTimeScale(scale); return self(); }
  Self& setPaused(bool paused = true) { applyPaused(paused); return self(); }
  Self& onStart(std::function<void()> fn) { applyCallback(Callback::Start, std::move(fn)); return self(); }
  Self& onUpdate(std::function<void()> fn) { applyCallback(Callback::Update, std::move(fn)); return self(); }
  Self& onStepComplete(std::function<void()> fn) { applyCallback(Callback::StepComplete, std::move(fn)); return self(); }
  Self& onComplete(std::function<void()> fn) { applyCallback(Callback::Complete, std::move(fn)); return self(); }
  Self& onKill(std::function<void()> fn) { applyCallback(Callback::Kill, std::move(fn)); return self(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A tween of one value.
class Tween : public TweenOptions<Tween> {
 public:
  using TweenOptions::TweenOptions;
  // The end value is added to the start value.
  Tween& setRelative(bool relative = true);
  // The duration is read as a speed (units or degrees per second).
  Tween& setSpeedBased(bool speedBased = true);
  // Plays from the given value to the current one; the given value is applied at once.
  Tween& from(bool relative = false);
};

// A timeline of tweens and callbacks. Add to it before it starts playing; once it plays it is fixed. Set a tween's
// options before adding it: its length is taken when it joins.
class Sequence : public TweenOptions<Sequence> {
 public:
  using TweenOptions::TweenOptions;
  // At the current end.
  Sequence& append(const TweenHandle& tween);
  // At the start time of the last appended tween or interval.
  Sequence& join(const TweenHandle& tween);
  Sequence& insert(float atSeconds, const TweenHandle& tween);
  Sequence& appendInterval(float seconds);
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  // Callbacks at the same time fire in the order they were inserted.
  Sequence& insertCallback(float atSeconds, std::function<void()> fn);
};

}  // namespace ink
