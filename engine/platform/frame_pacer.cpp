/*
 * Sleeps each frame until a stored deadline; setTarget clears it, so the next wait starts a fresh
 * slot without sleeping.
 */
#include "engine/platform/frame_pacer.hpp"

#include <thread>

namespace ink {

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Clock::duration d) { std::this_thread::sleep_for(d); }) {}

FramePacer::FramePacer(Now now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::setTarget(int framesPerSecond) {
  target_ = framesPerSecond > 0 ? framesPerSecond : -1;
  next_ = {};
}

void FramePacer::wait() {
  if (target_ <= 0) return;
  const auto slot = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_));
  const auto now = now_();
  if (next_ == Clock::time_point{} || now >= next_) {
    next_ = now + slot;
    return;
  }
  sleep_(next_ - now);
  // Counts from the deadline, not the wake-up, so oversleeping 1 ms of a 20 ms slot does not add
  // up.
  next_ += slot;
}

}  // namespace ink
