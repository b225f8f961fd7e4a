#pragma once
// Holds frames to a target rate by sleeping out what is left of each frame's slot. A frame that runs late starts
// the next slot from now rather than rushing to catch up.
#include <chrono>
#include <functional>

namespace ink {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using Sleep = std::function<void(Clock::duration)>;

  FramePacer();
  // For tests: a clock and a sleep that advance nothing real.
  FramePacer(Now now, Sleep sleep);

  // -1 or 0: no pacing.
  void setTarget(int framesPerSecond);
  int target() const { return target_; }
  // Called once a frame has been presented.
  void wait();

 private:
  Now now_;
  Sleep sleep_;
  int target_ = -1;
  Clock::time_point next_{};
};

}  // namespace ink
