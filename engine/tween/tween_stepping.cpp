// Moving a tween to a point in its timeline: delay, loops, start-up and the callbacks on the way.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_core.hpp"

namespace ink::tween::detail {

namespace {
// Caps the step callbacks fired for loops skipped in one huge step.
constexpr int kMaxStepCallbacks = 64;

float easedProgress(const TweenCore& t, float normalised) {
  if (t.ease == Ease::Custom) return ease::evaluate(t.curve, normalised);
  return ease::evaluate(t.ease, normalised, t.overshoot);
}

bool targetGone(const TweenCore& t) { return t.hasTarget && !t.target; }
}  // namespace

bool reportLoops(TweenCore& t, int completed, bool done, uint32_t epoch) {
  // Going from 2 completed loops to 100 gives 98 steps, cut to 64. Moving backwards gives a
  // negative count, so nothing fires.
  const int steps = std::min(completed - t.completedLoops, kMaxStepCallbacks);
  t.completedLoops = completed;
  for (int i = 0; i < steps; ++i)
    if (!fire(t, t.onStepComplete, epoch)) return false;
  if (!done) {
    t.complete = false;
    return true;
  }
  // onComplete fires only on the change to complete; stepping back before the end clears the flag
  // and lets it fire again.
  if (t.complete) return true;
  t.complete = true;
  return fire(t, t.onComplete, epoch);
}

float TweenCore::fullDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
  return delay + duration * static_cast<float>(loops);
}

// The callback may kill the tween or move it elsewhere, and both raise the epoch. False tells the
// caller that its position is out of date and it must stop.
bool fire(TweenCore& t, const std::function<void()>& fn, uint32_t epoch) {
  if (fn) fn();
  return t.active && t.epoch == epoch;
}

bool gotoElapsed(TweenCore& t, double elapsed) {
  const uint32_t epoch = ++t.epoch;
  t.elapsed = std::max(0.0, elapsed);
  if (t.elapsed < t.delay && !t.started) return true;
  if (targetGone(t)) return true;  // nothing to write to, nobody to call
  if (!t.started) {
    t.started = true;
    if (!t.isSequence) startupTweener(t);
    if (!fire(t, t.onStart, epoch)) return false;
  }
  if (t.isSequence) return gotoSequence(t, t.elapsed, epoch);

  const double local = std::max(0.0, t.elapsed - t.delay);
  int loop = 0, completed = 0;
  float position = t.duration;
  bool done = true;
  if (t.duration > 0.0f) {
    double n = t.completedLoops;  // usually still the loop in progress: spares a division
    // With duration 2 and one loop completed, local 3.5 lies between 2 and 4, so n stays 1 and the
    // position becomes 1.5.
    if (local < n * t.duration || local >= (n + 1.0) * t.duration) n = std::floor(local / t.duration);
    // At local 6 with duration 2 and 3 loops, n is 3: loop becomes 2 and position stays the full
    // duration, so the value rests at the end of the last loop.
    if (t.loops >= 0 && n >= t.loops) {
      loop = std::max(0, t.loops - 1);
      completed = std::max(1, t.loops);
    } else {
      // The cap keeps the conversion within int when an endless tween is very short.
      loop = completed = static_cast<int>(std::min(n, 1e9));
      position = static_cast<float>(local - n * t.duration);
      done = false;
    }
  } else {
    completed = 1;
  }
  return gotoTweener(t, loop, position, epoch) && reportLoops(t, completed, done, epoch);
}

bool gotoTweener(TweenCore& t, int loop, float position, uint32_t epoch) {
  float normalised = t.duration > 0.0f ? std::clamp(position / t.duration, 0.0f, 1.0f) : 1.0f;
  int cycles = 0;
  // Flipped before easing, so the way back retraces the same curve: 0.25 into loop 1 reads the
  // curve at 0.75.
  if (t.loopType == LoopType::Yoyo && loop % 2 == 1) normalised = 1.0f - normalised;
  if (t.loopType == LoopType::Incremental) cycles = loop;
  writeValue(t, valueAt(t, cycles, easedProgress(t, normalised)));
  return fire(t, t.onUpdate, epoch);
}

void rewindSilently(TweenCore& t) {
  if (t.isSequence) {
    // Last child first: where several children write the same value, the earliest one's start
    // value is written last and stays.
    for (auto it = t.children.rbegin(); it != t.children.rend(); ++it)
      if (it->tween) rewindSilently(*it->tween);
    t.sequencePosition = -1.0f;
  } else if (t.started && !targetGone(t)) {
    writeValue(t, valueAt(t, 0, easedProgress(t, 0.0f)));
  }
  t.elapsed = 0.0;
  t.completedLoops = 0;
  t.complete = false;
}

}  // namespace ink::tween::detail
