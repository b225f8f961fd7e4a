#pragma once
// Routines: C++20 coroutines run by the engine loop on a behaviour.
//
//   ink::Routine Lamp::blink() {
//     while (true) {
//       co_await ink::wait::seconds(0.5f);
//       toggle();
//     }
//   }
//   ...  startRoutine(blink());
//
// A routine can also `co_await` another Routine: the child starts at once and the parent resumes when it ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ink {

class RoutineScheduler;
struct RoutineState;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind : uint8_t {
  None,        // runnable now
  NextFrame,   // after the next update
  Seconds,     // scaled time reached
  Realtime,    // unscaled time reached
  Until,       // predicate true (checked each frame after update)
  FixedStep,   // after the next fixed step
  EndOfFrame,  // after rendering this frame
  Child,       // another routine ends
};

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitKind wait = WaitKind::None;
    double until = 0;                  // time to resume at, for Seconds and Realtime
    std::function<bool()> predicate;   // for Until
    uint64_t registeredFrame = 0;
    RoutineState* state = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside a routine runs it as a child.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace wait {

struct Awaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Scaled seconds (stops while the time scale is 0).
inline Awaiter seconds(float s) { return {WaitKind::Seconds, s, {}}; }
// Real seconds, unaffected by the time scale.
inline Awaiter realtime(float s) { return {WaitKind::Realtime, s, {}}; }
inline Awaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline Awaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline Awaiter fixedUpdate() { return {WaitKind::FixedStep, 0, {}}; }
inline Awaiter until(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }
inline Awaiter whileTrue(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, [p = std::move(predicate)] { return !p(); }};
}

}  // namespace wait
}  // namespace ink
