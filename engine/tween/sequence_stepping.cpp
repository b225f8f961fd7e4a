// Moving a sequence: its children are driven to the sequence's position in time order, callbacks fire as their time
// is passed (each once per pass, ties in insertion order), loops restart or reverse the whole timeline.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween_core.hpp"

namespace ink::tween::detail {

namespace {
constexpr int kMaxLoopsPerStep = 64;

bool alive(const TweenCore& t, uint32_t epoch) { return t.active && t.epoch == epoch; }

// Timeline positions from `from` to `to`; `mirrored` maps them to the loop's own (a yoyo's odd loops).
bool runForward(TweenCore& t, float from, float to, bool mirrored, uint32_t epoch) {
  for (size_t i = 0; i < t.children.size(); ++i) {
    Child& c = t.children[i];
    if (c.at > to) break;
    if (c.tween) {
      TweenCore& child = *c.tween;
      const double local = std::clamp(static_cast<double>(to - c.at), 0.0, static_cast<double>(child.fullDuration()));
      if (!child.started || child.elapsed < local) gotoElapsed(child, local);
    } else if (from < c.at) {
      t.sequencePosition = mirrored ? t.duration - c.at : c.at;
      fire(t, c.callback, epoch);
    }
    if (!alive(t, epoch)) return false;
  }
  return true;
}

bool runBackward(TweenCore& t, float from, float to, bool mirrored, uint32_t epoch) {
  for (size_t i = t.children.size(); i-- > 0;) {
    Child& c = t.children[i];
    if (c.at >= from) continue;
    if (c.tween) {
      TweenCore& child = *c.tween;
      const double local = std::clamp(static_cast<double>(to - c.at), 0.0, static_cast<double>(child.fullDuration()));
      if (child.started && child.elapsed > local) gotoElapsed(child, local);
    } else if (to <= c.at) {
      t.sequencePosition = mirrored ? t.duration - c.at : c.at;
      fire(t, c.callback, epoch);
    }
    if (!alive(t, epoch)) return false;
  }
  return true;
}

// Plays part of one loop, either way; a yoyo's odd loops run the timeline backwards. Positions are the loop's own
// (0 = its start, -1 = before it, so callbacks at 0 are due).
bool playLoop(TweenCore& t, int loop, float from, float to, uint32_t epoch) {
  const bool mirrored = t.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float a = mirrored ? t.duration - std::max(from, 0.0f) : from;
  const float b = mirrored ? t.duration - to : to;
  if (!(b >= a ? runForward(t, a, b, mirrored, epoch) : runBackward(t, a, b, mirrored, epoch))) return false;
  t.sequencePosition = to;
  return true;
}

// A yoyo turns round where it is; the other loop types replay from the start, its 0 callbacks included.
void beginLoop(TweenCore& t) {
  if (t.loopType == LoopType::Yoyo) {
    t.sequencePosition = 0.0f;
    return;
  }
  for (auto it = t.children.rbegin(); it != t.children.rend(); ++it)
    if (it->tween) rewindSilently(*it->tween);
  t.sequencePosition = -1.0f;
}
}  // namespace

bool gotoSequence(TweenCore& t, double elapsed, uint32_t epoch) {
  const double local = std::max(0.0, elapsed - t.delay);
  const float d = t.duration;
  int targetLoop = 0;
  float targetPosition = 0.0f;
  bool done = true;
  if (d > 0.0f) {
    const double n = std::floor(local / d);
    if (t.loops >= 0 && n >= t.loops) {
      targetLoop = std::max(0, t.loops - 1);
      targetPosition = d;
    } else {
      targetLoop = static_cast<int>(std::min(n, 1e9));
      targetPosition = static_cast<float>(local - n * d);
      done = false;
    }
  }
  if (t.complete && done) return true;

  int loop = t.complete ? std::max(0, t.loops - 1) : t.completedLoops;
  const float position = t.complete ? d : t.sequencePosition;
  if (targetLoop < loop || (targetLoop == loop && targetPosition < position)) {
    if (targetLoop == loop && !t.complete) return playLoop(t, loop, position, targetPosition, epoch);
    for (auto it = t.children.rbegin(); it != t.children.rend(); ++it)  // an earlier loop: replay from the start
      if (it->tween) rewindSilently(*it->tween);
    t.sequencePosition = -1.0f;
    t.completedLoops = loop = 0;
    t.complete = false;
  }
  while (loop < targetLoop) {
    if (!playLoop(t, loop, t.sequencePosition, d, epoch)) return false;
    if (targetLoop - loop > kMaxLoopsPerStep) loop = targetLoop - 1 - (targetLoop - 1 - loop) % 2;  // same parity
    t.completedLoops = ++loop;
    if (!fire(t, t.onStepComplete, epoch)) return false;
    beginLoop(t);
  }
  if (!playLoop(t, targetLoop, t.sequencePosition, targetPosition, epoch)) return false;
  if (!fire(t, t.onUpdate, epoch)) return false;
  return !done || reportLoops(t, std::max(1, t.loops), true, epoch);
}

}  // namespace ink::tween::detail
