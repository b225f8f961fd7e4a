/*
 * Keeps tweens in reusable slots and drives the free-standing ones. A tween is created into a
 * slot, listed in running_ and stepped by update; killing it only marks it dead and queues its
 * slot, and collect later drops its callbacks and frees the slot. Methods that may run user
 * callbacks hold a Busy, so collection waits for the outermost of them and references further up
 * the stack stay valid. Nested tweens are passed over here, because their sequence moves them.
 */
#include "engine/tween/tween_manager.hpp"

#include <algorithm>

namespace ink::tween::detail {

TweenManager::~TweenManager() = default;

TweenCore& TweenManager::create(bool sequence) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  // A slot has no core when it is new or after the pools were emptied; otherwise the old core is
  // used again.
  if (!s.core) s.core = std::make_unique<TweenCore>();
  TweenCore& t = *s.core;
  reset(t);
  t.manager = this;
  t.slot = slot;
  t.isSequence = sequence;
  t.active = true;
  running_.push_back(&t);
  ++live_;
  return t;
}

void TweenManager::reset(TweenCore& t) {
  // The epoch goes up instead of back to zero, so a step begun in the core's earlier life can't
  // take the new tween for its own.
  ++t.epoch;
  t.parent = nullptr;
  t.duration = t.delay = 0.0f;
  t.loops = 1;
  t.loopType = defaults.loopType;
  t.updateType = defaults.updateType;
  t.unscaled = defaults.unscaled;
  t.autoKill = defaults.autoKill;
  t.paused = t.speedBased = t.relative = false;
  t.timeScale = 1.0f;
  t.ease = defaults.ease;
  t.overshoot = defaults.overshoot;
  t.hasIntId = t.hasTarget = false;
  t.intId = 0;
  t.stringId.clear();
  t.elapsed = 0.0;
  t.completedLoops = 0;
  t.started = t.complete = false;
  t.path = Path::Plain;
  t.from = t.startupDone = false;
  t.startValue = t.endValue = t.change = t.base = glm::vec4(0.0f);
  t.shake = ShakeSettings{};
  t.lastAppendAt = 0.0f;
  t.sequencePosition = -1.0f;
}

TweenCore* TweenManager::resolve(uint32_t slot, uint32_t generation) const {
  // retire raises the generation, so a handle made at generation 0 finds 1 after the kill and gets
  // nullptr, even once the slot is reused.
  if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
  TweenCore* t = slots_[slot].core.get();
  return t && t->active ? t : nullptr;
}

void TweenManager::update(UpdateType type, float scaledDelta, float unscaledDelta) {
  Busy busy(*this);
  const size_t count = running_.size();  // tweens made by callbacks wait for the next update
  // Indexing is needed: a callback may create a tween and make running_ reallocate. Busy keeps the
  // list from shrinking below count meanwhile.
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 < count) __builtin_prefetch(running_[i + 4]);  // tweens live apart: hide the memory latency
    TweenCore& t = *running_[i];
    if (!t.active || t.parent) continue;
    // Tested before the pause and update type, so a paused tween with a destroyed target is
    // removed too.
    if (t.hasTarget && !t.target) {
      kill(t, false, true);
      continue;
    }
    if (t.paused || t.complete || t.updateType != type) continue;
    const float delta = (t.unscaled && type == UpdateType::Normal ? unscaledDelta : scaledDelta) * t.timeScale;
    step(t, t.elapsed + delta);
  }
}

void TweenManager::step(TweenCore& t, double elapsed) {
  Busy busy(*this);
  gotoElapsed(t, elapsed);
  afterStep(t);
}

void TweenManager::afterStep(TweenCore& t) {
  if (t.active && t.complete && t.autoKill && !t.parent) kill(t, false);
}

void TweenManager::complete(TweenCore& t) {
  // Endless loops have no last moment to jump to, so such a tween is left as it is.
  if (!t.active || t.loops < 0) return;
  Busy busy(*this);
  if (!t.isSequence) startupTweener(t);  // a speed-based duration is known only then
  step(t, t.fullDuration());
}

void TweenManager::kill(TweenCore& t, bool completeFirst, bool quiet) {
  if (!t.active) return;
  Busy busy(*this);
  if (completeFirst && !t.complete) {
    complete(t);
    if (!t.active) return;  // auto-killed on completion
  }
  // Retiring comes before onKill, so a kill of the same tween from inside that callback returns at
  // once.
  retire(t);
  if (!quiet && t.onKill) t.onKill();
}

// Marks the tween and its nested ones dead without calling onKill. Callbacks and captures are left
// alone, since one of them may be running right now; collect drops them.
void TweenManager::retire(TweenCore& t) {
  if (!t.active) return;
  t.active = false;
  // Makes fire return false to a step still on the stack, which then stops working on this tween.
  ++t.epoch;
  ++slots_[t.slot].generation;
  retired_.push_back(t.slot);
  --live_;
  for (Child& c : t.children)
    if (c.tween) retire(*c.tween);
}

template <class Match>
int TweenManager::killMatching(Match match, bool completeFirst) {
  Busy busy(*this);
  int killed = 0;
  for (size_t i = 0; i < running_.size(); ++i) {
    TweenCore& t = *running_[i];
    if (!t.active || t.parent || !match(t)) continue;
    kill(t, completeFirst);
    ++killed;
  }
  return killed;
}

int TweenManager::killTarget(const Object& target, bool completeFirst) {
  return killMatching([&](const TweenCore& t) { return t.hasTarget && t.target.get() == &target; }, completeFirst);
}

int TweenManager::killId(int id, bool completeFirst) {
  return killMatching([&](const TweenCore& t) { return t.hasIntId && t.intId == id; }, completeFirst);
}

int TweenManager::killId(std::string_view id, bool completeFirst) {
  return killMatching([&](const TweenCore& t) { return !t.stringId.empty() && t.stringId == id; }, completeFirst);
}

void TweenManager::killAll() {
  Busy busy(*this);
  // Walks the slots, not running_, because nested tweens may already have left that list. Children
  // retired along with their sequence fail the active test.
  for (Slot& s : slots_)
    if (s.core && s.core->active) retire(*s.core);
  clearPools_ = true;
}

std::size_t TweenManager::playingCount() const {
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](const TweenCore* t) {
    return t->active && !t->parent && !t->paused && !t->complete;
  }));
}

std::size_t TweenManager::pooledCount() const {
  return static_cast<std::size_t>(
      std::count_if(free_.begin(), free_.end(), [this](uint32_t slot) { return slots_[slot].core != nullptr; }));
}

void TweenManager::collect() {
  if (depth_ > 0) return;
  // With the depth held above zero, a Busy opened by such a destructor can't start a second
  // collect inside this one.
  ++depth_;  // cleaning up drops captures, whose destructors may call back into the library
  if (!retired_.empty() || clearPools_ || compact_) {
    compact_ = false;
    // Must come before the slots are freed: create pushes a reused core again, and a stale entry
    // would step it twice per update.
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const TweenCore* t) { return !t->active || t->parent; }),
                   running_.end());
    for (uint32_t slot : retired_) {
      TweenCore& t = *slots_[slot].core;
      t.onStart = t.onUpdate = t.onStepComplete = t.onComplete = t.onKill = nullptr;
      t.access = std::monostate{};
      t.resolveEnd = nullptr;
      t.target.reset();
      t.children.clear();
      free_.push_back(slot);
    }
    retired_.clear();
  }
  if (clearPools_) {
    clearPools_ = false;
    // Only the cores go. The slots keep their generations, so handles from before still resolve to
    // nullptr.
    for (uint32_t slot : free_) slots_[slot].core.reset();
    running_.shrink_to_fit();
    retired_.shrink_to_fit();
  }
  --depth_;
}

}  // namespace ink::tween::detail
