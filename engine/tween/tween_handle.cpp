/*
 * Carries out handle calls by looking the tween up again each time from its slot and generation. A
 * dead or empty handle resolves to null, so setters do nothing and queries return a default.
 * Playback controls also refuse tweens nested in a sequence, while options still apply to them.
 * Completing, killing and seeking go through the manager; the other calls change the core
 * directly.
 */
#include <algorithm>

#include "engine/tween/tween.hpp"
#include "engine/tween/tween_manager.hpp"

namespace ink {

using tween::detail::TweenCore;

TweenHandle::TweenHandle(TweenCore& core)
    : manager_(core.manager), slot_(core.slot), generation_(core.manager->generation(core)) {}

TweenCore* TweenHandle::core() const { return manager_ ? manager_->resolve(slot_, generation_) : nullptr; }

namespace {
// A tween the caller may steer: alive and not driven by a sequence.
TweenCore* steerable(TweenCore* t) { return t && !t->parent ? t : nullptr; }
}  // namespace

bool TweenHandle::isPlaying() const {
  const TweenCore* t = core();
  return t && !t->paused && !t->complete;
}
bool TweenHandle::isComplete() const {
  const TweenCore* t = core();
  return t && t->complete;
}
bool TweenHandle::isNested() const {
  const TweenCore* t = core();
  return t && t->parent;
}

float TweenHandle::duration(bool includeLoops) const {
  const TweenCore* t = core();
  if (!t) return 0.0f;
  return includeLoops ? t->fullDuration() : t->duration;
}

float TweenHandle::elapsed(bool includeLoops) const {
  const TweenCore* t = core();
  if (!t) return 0.0f;
  // The core's time includes the delay, so this stays 0 while waiting. The subtraction is done in
  // double before narrowing.
  const float local = static_cast<float>(std::max(0.0, t->elapsed - t->delay));
  if (includeLoops || t->duration <= 0.0f) return local;
  // With delay 1, duration 2 and two loops done, a core time of 6 gives 5 - 4 = 1. A complete
  // tween reports the full duration, not the 0 left after subtracting every loop.
  return t->complete ? t->duration : local - t->duration * static_cast<float>(t->completedLoops);
}

float TweenHandle::elapsedPercentage(bool includeLoops) const {
  const TweenCore* t = core();
  if (!t) return 0.0f;
  // Tested before the duration, so a finished zero-length tween reports 1.
  if (t->complete) return 1.0f;
  if (t->duration <= 0.0f) return 0.0f;
  // Endless loops have no total to divide by and use the current loop instead. With duration 2 and
  // 4 loops, 5 seconds in gives 0.625 overall, or 0.5 within the loop.
  if (includeLoops && t->loops > 0) return std::clamp(elapsed(true) / (t->duration * t->loops), 0.0f, 1.0f);
  return std::clamp(elapsed(false) / t->duration, 0.0f, 1.0f);
}

int TweenHandle::completedLoops() const {
  const TweenCore* t = core();
  return t ? t->completedLoops : 0;
}

void TweenHandle::pause() { applyPaused(true); }
void TweenHandle::play() { applyPaused(false); }
void TweenHandle::togglePause() {
  if (TweenCore* t = steerable(core())) t->paused = !t->paused;
}

void TweenHandle::restart(bool includeDelay) {
  TweenCore* t = steerable(core());
  if (!t) return;
  // Tells a stepping in progress, if this is called from one of its callbacks, to stop instead of
  // carrying on with old state.
  ++t->epoch;
  tween::detail::rewindSilently(*t);
  // Starting at the delay's end skips the wait. This follows the rewind, which puts the tween back
  // at its start.
  t->elapsed = includeDelay ? 0.0 : t->delay;
  t->paused = false;
}

void TweenHandle::rewind(bool includeDelay) {
  TweenCore* t = steerable(core());
  if (!t) return;
  restart(includeDelay);
  // Must come after restart, which clears the pause.
  t->paused = true;
}

void TweenHandle::complete() {
  if (TweenCore* t = steerable(core())) manager_->complete(*t);
}

void TweenHandle::kill(bool completeFirst) {
  if (TweenCore* t = steerable(core())) manager_->kill(*t, completeFirst);
}

void TweenHandle::gotoTime(float seconds, bool andPlay) {
  TweenCore* t = steerable(core());
  if (!t) return;
  // Done before the step, whose callbacks may kill the tween. Without andPlay the paused state is
  // left as it was.
  if (andPlay) t->paused = false;
  manager_->step(*t, std::max(0.0f, seconds));
}

void TweenHandle::applyEase(Ease ease, float overshoot) {
  if (TweenCore* t = core()) {
    t->ease = ease == Ease::Custom ? Ease::Linear : ease;  // Custom comes with a curve
    t->overshoot = overshoot;
  }
}
void TweenHandle::applyCurve(const AnimationCurve& curve) {
  if (TweenCore* t = core()) {
    t->ease = Ease::Custom;
    t->curve = curve;
  }
}
void TweenHandle::applyDelay(float seconds) {
  if (TweenCore* t = core()) t->delay = std::max(0.0f, seconds);
}
void TweenHandle::applyLoops(int loops, LoopType type) {
  if (TweenCore* t = core()) {
    // Any negative count means endless; 0 becomes one loop.
    t->loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
    t->loopType = type;
  }
}
// Both values are replaced together, so setUnscaled() after setUpdate() puts the type back to
// Normal.
void TweenHandle::applyUpdate(UpdateType type, bool unscaled) {
  if (TweenCore* t = core()) {
    t->updateType = type;
    t->unscaled = unscaled;
  }
}
void TweenHandle::applyAutoKill(bool autoKill) {
  if (TweenCore* t = core()) t->autoKill = autoKill;
}
void TweenHandle::applyId(int id) {
  if (TweenCore* t = core()) {
    t->intId = id;
    // Lets an id of 0 be told apart from no id.
    t->hasIntId = true;
  }
}
void TweenHandle::applyId(std::string_view id) {
  if (TweenCore* t = core()) t->stringId.assign(id);
}
void TweenHandle::applyTarget(Object& target) {
  if (TweenCore* t = core()) {
    t->target = Ref<Object>(&target);
    // Stays set after the target is destroyed, which tells a lost target from one never given.
    t->hasTarget = true;
  }
}
void TweenHandle::applyTimeScale(float scale) {
  if (TweenCore* t = core()) t->timeScale = std::max(0.0f, scale);
}
void TweenHandle::applyPaused(bool paused) {
  if (TweenCore* t = steerable(core())) t->paused = paused;
}

void TweenHandle::applyCallback(Callback which, std::function<void()> fn) {
  TweenCore* t = core();
  if (!t) return;
  switch (which) {
    case Callback::Start: t->onStart = std::move(fn); break;
    case Callback::Update: t->onUpdate = std::move(fn); break;
    case Callback::StepComplete: t->onStepComplete = std::move(fn); break;
    case Callback::Complete: t->onComplete = std::move(fn); break;
    case Callback::Kill: t->onKill = std::move(fn); break;
  }
}

Tween& Tween::setRelative(bool relative) {
  if (TweenCore* t = core()) t->relative = relative;
  return *this;
}

Tween& Tween::setSpeedBased(bool speedBased) {
  // Start-up turns the speed into a duration, so a later change is ignored; call this before
  // from(), which starts the tween up.
  if (TweenCore* t = core(); t && !t->startupDone) t->speedBased = speedBased;
  return *this;
}

Tween& Tween::from(bool relative) {
  TweenCore* t = core();
  using tween::detail::Path;
  if (!t || t->startupDone || (t->path != Path::Plain && t->path != Path::Euler)) return *this;
  t->from = true;
  t->relative = relative;
  // Start-up resolves both ends using the flags set above, so they must come first. Writing the
  // value at progress 0 then shows the given value immediately, even if a delay follows.
  tween::detail::startupTweener(*t);
  tween::detail::writeValue(*t, tween::detail::valueAt(*t, 0, 0.0f));
  return *this;
}

}  // namespace ink
