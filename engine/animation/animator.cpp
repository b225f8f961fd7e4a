/*
 * Plays controllers: on each step, evaluate moves the state times on, fires the clip events they
 * cross, starts or finishes a cross-fade and then writes a pose if one is wanted. State indices,
 * parameter values and bindings belong to the controller in ready_, and ensureReady rebuilds them
 * when `controller` points elsewhere. State times are unwrapped seconds that samplePose folds into
 * the clip's length. A pose skipped by culling stays marked in poseStale_ until ensurePose or a
 * later evaluate writes it.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/renderer.hpp"

namespace ink {

namespace {
constexpr double kMaxEventPasses = 64;
}  // namespace

// Event receivers run inside evaluate and may enable another animator, which adds to this list, so
// the loop goes by index and reads the size again each time.
void AnimationService::step(float dt) {
  for (size_t i = 0; i < list.items().size(); ++i) list.items()[i]->evaluate(dt);
}

void Animator::onEnable() { AnimationService::current().list.add(this, slot_); }
void Animator::onDisable() { AnimationService::current().list.remove(slot_); }

// Swapping the controller resets parameters to their defaults and drops the current state and any
// fade. With no controller, values_ is empty and current_ is -1, which the other methods take as
// nothing to play.
void Animator::ensureReady() {
  if (ready_ == controller.get()) return;
  ready_ = controller.get();
  current_ = next_ = -1;
  values_.clear();
  if (!ready_) return;
  for (const AnimatorParameter& p : ready_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  // rebind returns early while ready_ is null, so ready_ has to be set before this call.
  rebind();
  current_ = ready_->defaultState;
  time_ = 0;
}

// Renderers are collected along with the bindings, so one added under this object later does not
// count for culling until this runs again.
void Animator::rebind() {
  if (!ready_) return;
  bindings_.bind(gameObject(), *ready_);
  renderers_.clear();
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>(true)) renderers_.emplace_back(r);
}

// Under CullUpdateTransforms an object without renderers is never wanted here; its pose is then
// written only through ensurePose.
bool Animator::poseWanted() const {
  if (cullingMode == AnimatorCullingMode::AlwaysAnimate) return true;
  for (const Ref<Renderer>& r : renderers_)
    if (r && r->isVisible()) return true;
  return false;
}

void Animator::ensurePose() {
  if (poseStale_) samplePose();
}

// Returns the parameter's index, or -1 after a warning. A trigger passes where a bool is asked
// for, but not the other way round. Warnings are kept per verb and name: a wrong "Speed" warns
// once as "float:Speed" and once as "int:Speed", not on each call.
int Animator::parameter(std::string_view name, ParameterType type, const char* verb) const {
  // Const getters may be the first call after a controller is assigned, so they too have to set up
  // the values; otherwise they would index an empty or outdated list.
  const_cast<Animator*>(this)->ensureReady();
  const int i = ready_ ? ready_->findParameter(name) : -1;
  const bool typeOk = i >= 0 && (ready_->parameters[i].type == type ||
                                 (type == ParameterType::Bool && ready_->parameters[i].type == ParameterType::Trigger));
  if (typeOk) return i;
  const std::string key = std::string(verb) + ":" + std::string(name);
  if (warned_.insert(key).second)
    log::warning(i < 0 ? "Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' does not exist."
                       : "Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' is not a " + verb + ".");
  return -1;
}

void Animator::setFloat(std::string_view n, float v) {
  if (int i = parameter(n, ParameterType::Float, "float"); i >= 0) values_[i].f = v;
}
void Animator::setInteger(std::string_view n, int v) {
  if (int i = parameter(n, ParameterType::Int, "int"); i >= 0) values_[i].i = v;
}
void Animator::setBool(std::string_view n, bool v) {
  if (int i = parameter(n, ParameterType::Bool, "bool"); i >= 0) values_[i].b = v;
}
void Animator::setTrigger(std::string_view n) {
  if (int i = parameter(n, ParameterType::Trigger, "trigger"); i >= 0) values_[i].b = true;
}
void Animator::resetTrigger(std::string_view n) {
  if (int i = parameter(n, ParameterType::Trigger, "trigger"); i >= 0) values_[i].b = false;
}
float Animator::getFloat(std::string_view n) const {
  const int i = parameter(n, ParameterType::Float, "float");
  return i >= 0 ? values_[i].f : 0.0f;
}
int Animator::getInteger(std::string_view n) const {
  const int i = parameter(n, ParameterType::Int, "int");
  return i >= 0 ? values_[i].i : 0;
}
bool Animator::getBool(std::string_view n) const {
  const int i = parameter(n, ParameterType::Bool, "bool");
  return i >= 0 && values_[i].b;
}
bool Animator::hasParameter(std::string_view n) const {
  const_cast<Animator*>(this)->ensureReady();
  return ready_ && ready_->findParameter(n) >= 0;
}

// Starting at 0.5 in a state 2 s long sets time_ to 1. Events before that point are not fired,
// since fireEvents only covers time that advance adds. The pose itself changes at the next
// evaluate.
void Animator::play(std::string_view state, float normalizedTime) {
  ensureReady();
  const int s = ready_ ? ready_->findState(state) : -1;
  if (s < 0) {
    log::warning("Animator on '" + gameObject().name() + "': state '" + std::string(state) + "' could not be found.");
    return;
  }
  current_ = s;
  next_ = -1;
  time_ = normalizedTime * ready_->states[s].length();
}

// The transition carries no conditions, so it uses up no triggers. Zero seconds switches at once.
void Animator::crossFade(std::string_view state, float seconds) {
  ensureReady();
  const int s = ready_ ? ready_->findState(state) : -1;
  // play repeats the failed search and logs the warning, which keeps the message in one place.
  if (s < 0) return play(state);
  StateTransition t;
  t.to = s;
  t.duration = seconds;
  startTransition(t);
}

// A time of 3 s in a 2 s state reads as 1.5. The name is a view into the controller, so the result
// must not outlive it.
AnimatorStateInfo Animator::info(int state, float time) const {
  if (!ready_ || state < 0) return {};
  const AnimatorState& s = ready_->states[state];
  return {s.name, time / s.length(), s.length(), s.loops(), stateSpeed(state)};
}

AnimatorStateInfo Animator::currentStateInfo() const {
  const_cast<Animator*>(this)->ensureReady();
  return info(current_, time_);
}
AnimatorStateInfo Animator::nextStateInfo() const { return info(next_, nextTime_); }

// A state speed of 2 with a parameter at 0.5 gives 1. The animator's own `speed` is not included;
// evaluate has already put it into dt.
float Animator::stateSpeed(int state) const {
  const AnimatorState& s = ready_->states[state];
  return s.speed * (s.speedParameter >= 0 ? values_[s.speedParameter].f : 1.0f);
}

// All conditions must hold, and an empty list holds. Triggers are only read here; startTransition
// clears them, so one stays set until a transition uses it.
bool Animator::conditionsHold(const StateTransition& t) const {
  for (const TransitionCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const ParameterType type = ready_->parameters[c.parameter].type;
    const float x = type == ParameterType::Int ? float(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v.b; break;
      case ConditionMode::IfNot: ok = !v.b; break;
      case ConditionMode::Greater: ok = x > c.threshold; break;
      case ConditionMode::Less: ok = x < c.threshold; break;
      case ConditionMode::Equals: ok = x == c.threshold; break;
      case ConditionMode::NotEqual: ok = x != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// With exitTime 0.75 on a looping state, going from 0.7 to 0.8 passes, and so does 0.9 to 1.1,
// because the loop boundary was crossed. Going from 1.1 to 1.3 does not. An exit time of 1 or
// more, or a state that does not loop, stays reached once passed.
bool Animator::exitTimeReached(const StateTransition& t, float prevNorm, float norm) const {
  if (!t.hasExitTime) return true;
  if (t.exitTime >= 1.0f || !ready_->states[current_].loops()) return norm >= t.exitTime;
  // Below 1 on a looping state the exit point comes round every loop.
  return norm >= t.exitTime && (norm - std::floor(norm) >= t.exitTime || std::floor(norm) > std::floor(prevNorm));
}

// Any-state transitions come before the state's own, and within each list the first match wins, so
// document order is priority.
const StateTransition* Animator::chooseTransition(float prevNorm, float norm) const {
  for (const StateTransition& t : ready_->anyStateTransitions)
    if ((t.to != current_ || t.canTransitionToSelf) && conditionsHold(t)) return &t;
  for (const StateTransition& t : ready_->states[current_].transitions)
    if (exitTimeReached(t, prevNorm, norm) && conditionsHold(t)) return &t;
  return nullptr;
}

// Clears only the triggers this transition tests; others stay set for later. Called during a fade,
// it replaces the target while current_ remains the source.
void Animator::startTransition(const StateTransition& t) {
  for (const TransitionCondition& c : t.conditions)
    if (ready_->parameters[c.parameter].type == ParameterType::Trigger) values_[c.parameter].b = false;
  const float sourceLength = current_ >= 0 ? ready_->states[current_].length() : 1.0f;
  // A relative duration of 0.25 out of a 2 s state fades for 0.5 s.
  fadeDuration_ = t.fixedDuration ? t.duration : t.duration * sourceLength;
  fadeTime_ = 0;
  const float start = t.offset * ready_->states[t.to].length();
  if (fadeDuration_ <= 0.0f || current_ < 0) {
    current_ = t.to;
    time_ = start;
    next_ = -1;
  } else {
    next_ = t.to;
    nextTime_ = start;
  }
}

// The time moves before the events fire, so a receiver that asks for the current state sees the
// new time.
float Animator::advance(int state, float& time, float dt) {
  const float before = time;
  time += dt * stateSpeed(state);
  fireEvents(state, before, time);
  return before;
}

void Animator::fireEvents(int state, float from, float to) {
  const AnimationClip* clip = ready_->states[state].clip.get();
  if (!clip || clip->events.empty() || to <= from) return;
  const float length = clip->length;
  const bool loops = ready_->states[state].loops() && length > 0.0f;
  // Each event fires once for every pass of its time inside [from, to), however far one frame jumps; a frame that
  // spans more passes than kMaxEventPasses (a short clip at a high speed) fires only the latest ones.
  const double lastLoop = loops ? std::floor(double(to) / length) : 0.0;
  // A jump from loop 0 to loop 1000 starts at 937, which leaves 64 passes. A clip that does not
  // loop gets the single pass 0.
  const double firstLoop = loops ? std::max(std::floor(double(from) / length), lastLoop - (kMaxEventPasses - 1)) : 0.0;
  for (double k = firstLoop; k <= lastLoop; ++k)
    for (const AnimationEvent& e : clip->events) {
      const float at = float(k * length + e.time);
      if (at < from || at >= to) continue;
      if (AnimationMethods::instance().invoke(gameObject(), e) == 0 &&
          warned_.insert("event:" + e.functionName).second)
        log::warning("AnimationEvent '" + e.functionName + "' on clip '" + clip->name() + "' of '" +
                     gameObject().name() + "' has no receiver.");
      if (!ready_ || ready_ != controller.get()) return;  // a receiver swapped the controller
    }
}

// While a fade runs both states advance and fire events, and no transition is considered until it
// ends. The fade clock follows the animator's speed but not the states' own speeds.
void Animator::evaluate(float dt) {
  ensureReady();
  if (!ready_ || current_ < 0) return;
  dt *= speed;
  if (next_ >= 0) {
    advance(current_, time_, dt);
    advance(next_, nextTime_, dt);
    fadeTime_ += dt;
    if (fadeTime_ >= fadeDuration_) {
      // The target keeps the time it gathered during the fade, so it does not restart.
      current_ = next_;
      time_ = nextTime_;
      next_ = -1;
    }
  } else {
    const float prev = advance(current_, time_, dt);
    const float length = ready_->states[current_].length();
    if (const StateTransition* t = chooseTransition(prev / length, time_ / length)) startTransition(*t);
  }
  // Set before the culling test, so that a skipped pose can still be asked for.
  poseStale_ = true;
  if (poseWanted()) samplePose();
}

void Animator::samplePose() {
  poseStale_ = false;
  if (!ready_ || current_ < 0 || bindings_.channelCount() == 0) return;
  ++poseSamples_;
  // For a length of 2, a time of 5 becomes 1 when looping and 2 when not. A state without a clip,
  // or with a zero-length one, samples at 0, which also avoids dividing by zero.
  auto clipTime = [&](int state, float t) {
    const AnimatorState& s = ready_->states[state];
    const float len = s.clip ? s.clip->length : 0.0f;
    if (len <= 0.0f) return 0.0f;
    return s.loops() ? t - std::floor(t / len) * len : std::min(t, len);
  };
  // Both poses start from the object's present values, so a channel that sampling leaves untouched
  // is the same on both sides of the blend.
  bindings_.read(base_);
  a_ = base_;
  bindings_.sample(ready_->states[current_].clip.get(), clipTime(current_, time_), a_);
  if (next_ >= 0) {
    b_ = base_;
    bindings_.sample(ready_->states[next_].clip.get(), clipTime(next_, nextTime_), b_);
    // 0.1 s into a 0.4 s fade gives a weight of 0.25.
    const float w = fadeDuration_ > 0.0f ? std::min(fadeTime_ / fadeDuration_, 1.0f) : 1.0f;
    bindings_.blend(a_, b_, w);
  }
  bindings_.write(a_);
}

}  // namespace ink
