#pragma once
// Frame time: scaled and unscaled, the fixed step, and the frame counter.
#include <cstdint>

namespace ink {

class Time {
 public:
  // Scaled time; inside a fixed step these read the fixed step's time and delta, as engines do.
  float time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds);
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);  // clamped to >= 0
  // Frames completed so far; 0 during the first frame.
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedTimeStep() const { return inFixedStep_; }
  // The longest frame the simulation accepts; longer frames are simulated as this long, which caps fixed steps.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds > 0 ? seconds : maximumDeltaTime_; }
  double realtimeSinceStartup() const { return realtime_; }

  // Driven by the engine loop.
  void beginFrame(double unscaledDelta);
  // Number of fixed steps this frame owes; consumes them from the accumulator.
  int takeFixedSteps();
  void beginFixedStep();
  void endFixedStep();
  void endFrame() { ++frameCount_; }

 private:
  float time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  float fixedTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1.0f, maximumDeltaTime_ = 1.0f / 3.0f;
  double fixedAccumulator_ = 0, realtime_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace ink
