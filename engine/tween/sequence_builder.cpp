// Building a sequence's timeline: children kept in time order, ties in insertion order.
#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_manager.hpp"

namespace ink {

using tween::detail::Child;
using tween::detail::TweenCore;

namespace {
// A null sequence is refused silently; one that has started is refused with an error.
bool editable(const TweenCore* seq) {
  if (!seq) return false;
  if (seq->started) log::error("Tween sequence: a sequence cannot be changed once it has started");
  return !seq->started;
}

// The walk begins at `of` itself, so adding a sequence to itself is caught as well as adding one
// of its parents.
bool isAncestor(const TweenCore& candidate, const TweenCore* of) {
  for (; of; of = of->parent)
    if (of == &candidate) return true;
  return false;
}

// Takes a free-standing tween that has not started under the sequence's control.
bool adopt(TweenCore& seq, TweenCore* child) {
  if (!child) {
    log::error("Tween sequence: cannot add a tween that is no longer active");
    return false;
  }
  if (child->parent || child->started || isAncestor(*child, &seq)) {
    log::error("Tween sequence: a tween can join one sequence, before it starts, and not its own parent");
    return false;
  }
  // An endless child would have no finite end for the sequence's duration to cover.
  if (child->loops < 0) {
    log::warning("Tween sequence: a nested tween cannot loop for ever; it plays once");
    child->loops = 1;
  }
  if (child->speedBased) {
    log::warning("Tween sequence: a nested tween cannot be speed-based; its speed is read as a duration");
    child->speedBased = false;
  }
  child->parent = &seq;
  child->paused = false;
  seq.manager->noteNested();
  return true;
}

// upper_bound inserts after children with an equal time, which keeps ties in insertion order;
// stepping relies on this sorting to stop at the first later child. The duration only ever grows
// here.
void place(TweenCore& seq, Child child, float end) {
  auto at = std::upper_bound(seq.children.begin(), seq.children.end(), child.at,
                             [](float time, const Child& c) { return time < c.at; });
  seq.children.insert(at, std::move(child));
  seq.duration = std::max(seq.duration, end);
}
}  // namespace

Sequence& Sequence::insert(float atSeconds, const TweenHandle& tween) {
  TweenCore* seq = core();
  TweenCore* child = coreOf(tween);
  // editable comes first so that a refused change leaves the tween free. adopt must run before
  // fullDuration() is read, as it may change the child's loops and speed setting.
  if (!editable(seq) || !adopt(*seq, child)) return *this;
  atSeconds = std::max(0.0f, atSeconds);
  place(*seq, Child{atSeconds, child, {}}, atSeconds + child->fullDuration());
  return *this;
}

Sequence& Sequence::append(const TweenHandle& tween) {
  if (TweenCore* seq = core()) {
    // Read before insert, which extends the duration. With a duration of 2, appending a one-second
    // tween starts it at 2 and ends the sequence at 3; a following join then also starts at 2.
    const float at = seq->duration;
    insert(at, tween);
    seq->lastAppendAt = at;
  }
  return *this;
}

Sequence& Sequence::join(const TweenHandle& tween) {
  // lastAppendAt is left alone, so several joins in a row share one start time.
  if (TweenCore* seq = core()) insert(seq->lastAppendAt, tween);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (TweenCore* seq = core(); editable(seq)) {
    // A join after the interval starts together with the gap, not after it.
    seq->lastAppendAt = seq->duration;
    seq->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  TweenCore* seq = core();
  if (!editable(seq)) return *this;
  seconds = std::max(0.0f, seconds);
  // Every child moves by the same amount, so the order holds without sorting again.
  for (Child& c : seq->children) c.at += seconds;
  seq->duration += seconds;
  seq->lastAppendAt += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  // lastAppendAt does not move, so a later join still lines up with the last appended tween or
  // interval.
  if (TweenCore* seq = core()) insertCallback(seq->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> fn) {
  TweenCore* seq = core();
  if (!editable(seq)) return *this;
  atSeconds = std::max(0.0f, atSeconds);
  // A callback has no length, so its end is its own time; placed past the current end, it extends
  // the sequence to that point.
  place(*seq, Child{atSeconds, nullptr, std::move(fn)}, atSeconds);
  return *this;
}

}  // namespace ink
