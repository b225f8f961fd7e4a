#include "engine/time/time.hpp"

#include <algorithm>

namespace ink {

void Time::setFixedDeltaTime(float seconds) {
  if (seconds > 0) fixedDeltaTime_ = seconds;
}

void Time::setTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void Time::beginFrame(double unscaledDelta) {
  unscaledDelta = std::max(0.0, unscaledDelta);
  realtime_ += unscaledDelta;
  const float simulated = std::min(static_cast<float>(unscaledDelta), maximumDeltaTime_);
  unscaledDeltaTime_ = simulated;
  unscaledTime_ += simulated;
  deltaTime_ = simulated * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
}

int Time::takeFixedSteps() {
  // A small tolerance keeps a 1/60 s frame against a 0.02 s step from drifting by one step through rounding.
  const double step = fixedDeltaTime_;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    ++steps;
  }
  return steps;
}

void Time::beginFixedStep() {
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
}

void Time::endFixedStep() { inFixedStep_ = false; }

}  // namespace ink
