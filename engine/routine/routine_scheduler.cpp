/*
 * Keeps a table of coroutine routines and resumes each one when the thing it waits for has come
 * about. start() runs a routine at once up to its first wait; the wait's awaiter notes in the
 * promise what to wait for, and resume() later asks due() about each entry and steps those that
 * are ready. step() is where coroutines execute, and it passes ended ones to finish() or kill().
 * Ended entries stay in the table, with an empty handle, until the outermost Guard goes away and
 * compact() removes them, so state pointers and indices stay valid during nested calls.
 */
#include "engine/routine/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace ink {

namespace {
// Set by step() while a routine executes and restored afterwards; awaiters find their scheduler
// through it.
RoutineScheduler* currentScheduler = nullptr;
}

RoutineScheduler::~RoutineScheduler() { stopEverything(); }

RoutineScheduler* RoutineScheduler::current() { return currentScheduler; }

uint64_t RoutineScheduler::frame() const { return time_.frameCount(); }

double RoutineScheduler::now(WaitKind kind) const {
  return kind == WaitKind::Realtime ? time_.unscaledTime() : time_.time();
}

// Recycled states are reset in full and get a new id, so a RoutineHandle kept from an earlier
// routine never matches the new one. Ids start at 1 because 0 marks an empty handle.
RoutineState* RoutineScheduler::create(Behaviour* owner, Routine::Handle handle) {
  std::unique_ptr<RoutineState> state;
  if (!spare_.empty()) {
    state = std::move(spare_.back());
    spare_.pop_back();
    *state = RoutineState{};
  } else {
    state = std::make_unique<RoutineState>();
  }
  state->id = nextId_++;
  state->handle = handle;
  state->owner = owner;
  handle.promise().state = state.get();
  if (owner) ++owner->routines_;
  ++live_;
  RoutineState* raw = state.get();
  states_.push_back(std::move(state));
  return raw;
}

RoutineHandle RoutineScheduler::start(Behaviour* owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  // Keeps the state in the table even if the routine ends during its first step.
  Guard guard(*this);
  RoutineState* state = create(owner, handle);
  const RoutineHandle id{state->id};
  step(state);
  return id;
}

RoutineState* RoutineScheduler::startChild(RoutineState* parent, Routine::Handle child) {
  RoutineState* state = create(parent->owner, child);
  state->parent = parent;
  parent->child = state;
  // Set before the child runs: if the child ends at once, finish() puts the wait back to None.
  parent->handle.promise().wait = WaitKind::Child;
  step(state);
  return state;
}

void RoutineScheduler::step(RoutineState* state) {
  // Steps nest when a routine starts another, so the outer scheduler is saved and put back.
  RoutineScheduler* previous = currentScheduler;
  currentScheduler = this;
  auto& promise = state->handle.promise();
  // Cleared before resuming, because the next awaiter writes its own wait kind here while the
  // coroutine runs.
  promise.wait = WaitKind::None;
  state->running = true;
  state->handle.resume();
  state->running = false;
  currentScheduler = previous;
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      log::error(std::string("Routine failed") + (state->owner ? " on '" + state->owner->name() + "'" : "") + ": " +
                 e.what());
    } catch (...) {
      log::error("Routine failed with an unknown exception");
    }
    promise.error = nullptr;
    kill(state);
    return;
  }
  if (state->finished) {  // stopped while it ran: destroy it now that it has suspended
    kill(state);
  } else if (state->handle.done()) {
    finish(state);
  }
}

// The parent is read before kill(), and is stepped unless it is still running. It is running when
// the child ended inside startChild(); Routine::await_suspend then returns false and the parent
// carries on without being resumed from here.
void RoutineScheduler::finish(RoutineState* state) {
  RoutineState* parent = state->parent;
  kill(state);
  if (parent && !parent->finished) {
    parent->child = nullptr;
    parent->handle.promise().wait = WaitKind::None;
    if (!parent->running) step(parent);  // a parent resumes as soon as its child ends
  }
}

// Children die first, with their parent link cut. The count and the owner's tally drop once,
// guarded by `finished`, since a running routine passes through here twice: first when stopped,
// then from step() after it suspends.
void RoutineScheduler::kill(RoutineState* state) {
  if (!state->handle) return;
  Guard guard(*this);
  if (state->child) {
    state->child->parent = nullptr;
    kill(state->child);
    state->child = nullptr;
  }
  if (state->parent) state->parent->child = nullptr;
  if (!state->finished) {
    state->finished = true;
    if (state->owner) --state->owner->routines_;
    state->owner = nullptr;  // the owner may be gone before a running routine unwinds
    --live_;
  }
  // Destroying a coroutine that is not suspended is undefined behaviour, so the frame has to
  // outlive this call.
  if (state->running) return;  // destroyed once it suspends
  state->handle.destroy();
  state->handle = {};
  dirty_ = true;
}

void RoutineScheduler::stop(RoutineHandle handle) {
  Guard guard(*this);
  for (auto& s : states_)
    if (s->id == handle.id && s->handle) {
      if (s->parent) {  // stopping a child ends the parent's wait with it
        RoutineState* parent = s->parent;
        kill(s.get());
        if (!parent->finished) step(parent);
      } else {
        kill(s.get());
      }
      // Stepping the parent may append to states_ and invalidate the loop's iterators, so the loop
      // must end here.
      return;
    }
}

void RoutineScheduler::stopAll(const Behaviour* owner) {
  if (!owner || owner->routines_ == 0) return;
  Guard guard(*this);
  // Children share their parent's owner and are reached through it by kill(). Looping by index
  // stays valid if the table grows meanwhile.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->owner == owner && states_[i]->handle && !states_[i]->parent) kill(states_[i].get());
}

void RoutineScheduler::stopEverything() {
  Guard guard(*this);
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->handle && !states_[i]->parent) kill(states_[i].get());
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const auto& s) { return s->id == handle.id && s->handle && !s->finished; });
}

bool RoutineScheduler::due(const RoutineState& state, RoutinePhase phase) const {
  if (!state.handle || state.finished || state.running) return false;
  const auto& p = state.handle.promise();
  switch (phase) {
    case RoutinePhase::FixedStep:
      return p.wait == WaitKind::FixedStep;
    case RoutinePhase::EndOfFrame:
      return p.wait == WaitKind::EndOfFrame;
    case RoutinePhase::Frame:
      // A wait registered in frame 10 is refused while frame() is 10 and considered from 11 on, so
      // even seconds(0) takes a frame. Fixed-step and end-of-frame waits have no such check.
      if (p.registeredFrame >= frame() && p.wait != WaitKind::None) return false;  // waits begin next frame
      switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
          return true;
        case WaitKind::Seconds:
        case WaitKind::Realtime:
          return now(p.wait) >= p.until;
        case WaitKind::Until:
          return p.predicate && p.predicate();
        default:
          return false;
      }
  }
  return false;
}

void RoutineScheduler::resume(RoutinePhase phase) {
  Guard guard(*this);
  const size_t n = states_.size();  // routines started during this pass wait for the next
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (due(*s, phase)) step(s);
  }
}

RoutineScheduler::Guard::~Guard() {
  // Guards nest; the table is compacted when the last one leaves and something was destroyed.
  if (--scheduler.resumeDepth_ == 0 && scheduler.dirty_) scheduler.compact();
}

// Live states slide down in order, and up to 256 dead ones are kept for create() to reuse.
void RoutineScheduler::compact() {
  size_t out = 0;
  for (auto& s : states_) {
    if (s->handle) {
      states_[out++] = std::move(s);
    } else if (spare_.size() < 256) {
      spare_.push_back(std::move(s));
    }
  }
  states_.resize(out);
  dirty_ = false;
}

bool Routine::await_suspend(Handle parent) {
  RoutineScheduler* scheduler = RoutineScheduler::current();
  RoutineState* parentState = parent.promise().state;
  if (!scheduler || !parentState) return false;  // not inside a scheduled routine: run nothing, continue
  // release() hands the frame to the scheduler; otherwise the awaited Routine's destructor would
  // destroy it too.
  scheduler->startChild(parentState, release());
  // The child may have ended synchronously; the parent then continues at once.
  return parentState->child != nullptr;
}

void wait::Awaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = kind;
  RoutineScheduler* scheduler = RoutineScheduler::current();
  p.registeredFrame = scheduler ? scheduler->frame() : 0;
  // The deadline uses the clock of its kind: seconds(0.5) at scaled time 2.0 is due once time()
  // reaches 2.5.
  if (kind == WaitKind::Seconds || kind == WaitKind::Realtime)
    p.until = (scheduler ? scheduler->now(kind) : 0) + amount;
  if (kind == WaitKind::Until) p.predicate = std::move(predicate);
}

}  // namespace ink
