// Beats that press a key at something in view: use, pick up, swing at, play instruments.
#include "game/autoplay/approach.hpp"
#include "game/autoplay/beat_runner.hpp"
#include "game/autoplay/conditions.hpp"

namespace autoplay {

namespace {
constexpr float kReach = 2.0f;       // metres from the eye the bot walks up to before it presses
constexpr float kSwingReach = 1.8f;
constexpr float kNoteGap = 0.35f;    // seconds between two instruments (an instrument bounces for 0.1 s)

// Presses `key` with the crosshair on the target: once, or again every `repeat` seconds until `done` holds.
class PressAt {
 public:
  PressAt(Target target, const char* key, float reach, float repeat)
      : approach_(std::move(target), reach), key_(key), repeat_(repeat) {}

  // True once pressed (and, when `done` is given, once it holds).
  template <class Done>
  bool step(BotContext& c, Done done) {
    sinceLast_ += c.dt;
    if (pressed_ && done()) return true;
    if (approach_.step(c) != Approach::State::OnTarget) return false;
    if (!pressed_ || sinceLast_ >= repeat_) {
      c.input.tap(key_);
      pressed_ = true;
      sinceLast_ = 0;
      ++presses_;
    }
    return false;
  }
  bool pressed() const { return pressed_; }
  std::string problem(BotContext& c, const std::string& waitingFor) const {
    if (pressed_ && !waitingFor.empty())
      return "pressed " + std::to_string(presses_) + " times at " + approach_.target().describe() + ", still waiting for " +
             waitingFor;
    return approach_.problem(c);
  }
  const Target& target() const { return approach_.target(); }

 private:
  Approach approach_;
  const char* key_;
  float repeat_;
  bool pressed_ = false;
  float sinceLast_ = 0;
  int presses_ = 0;
};

class UseRunner : public BeatRunner {
 public:
  explicit UseRunner(const Use& a) : press_(a.target, "e", kReach, 1.5f), until_(a.until) {}
  Result step(BotContext& c) override {
    if (!until_) {
      if (press_.pressed()) return Result::Done;  // the press went in last frame
      press_.step(c, [] { return false; });
      return Result::Running;
    }
    return press_.step(c, [&] { return c.conditions.holds(*until_, c); }) ? Result::Done : Result::Running;
  }
  std::string problem(BotContext& c) const override {
    return press_.problem(c, until_ ? Conditions::describe(*until_) : "");
  }

 private:
  PressAt press_;
  std::optional<Condition> until_;
};

// Pressing until the target has gone: picking it up, or breaking it with the weapon.
class UntilGoneRunner : public BeatRunner {
 public:
  UntilGoneRunner(const Target& t, const char* key, float reach, float repeat) : press_(t, key, reach, repeat) {}
  Result step(BotContext& c) override {
    return press_.step(c, [&] { return c.senses.object(press_.target()) == nullptr; }) ? Result::Done : Result::Running;
  }
  std::string problem(BotContext& c) const override { return press_.problem(c, "it to go"); }

 private:
  PressAt press_;
};

class NotesRunner : public BeatRunner {
 public:
  explicit NotesRunner(const Notes& a) {
    for (const Target& t : a.sequence) presses_.emplace_back(t, "e", kReach, 1e9f);
  }
  Result step(BotContext& c) override {
    if (gap_ > 0) {
      gap_ -= c.dt;
      return Result::Running;
    }
    if (next_ < presses_.size() && presses_[next_].pressed()) {
      ++next_;
      gap_ = kNoteGap;
      return Result::Running;
    }
    if (next_ == presses_.size()) return Result::Done;
    presses_[next_].step(c, [] { return false; });
    return Result::Running;
  }
  std::string problem(BotContext& c) const override {
    if (next_ >= presses_.size()) return "";
    return "note " + std::to_string(next_ + 1) + " of " + std::to_string(presses_.size()) + ": " +
           presses_[next_].problem(c, "");
  }

 private:
  std::vector<PressAt> presses_;
  std::size_t next_ = 0;
  float gap_ = 0;
};
}  // namespace

std::unique_ptr<BeatRunner> makeUseRunner(const Use& action) { return std::make_unique<UseRunner>(action); }
std::unique_ptr<BeatRunner> makePickUpRunner(const PickUp& action) {
  return std::make_unique<UntilGoneRunner>(action.target, "e", kReach, 1.0f);
}
std::unique_ptr<BeatRunner> makeSwingRunner(const Swing& action) {
  return std::make_unique<UntilGoneRunner>(action.target, "mouse 0", kSwingReach, 0.7f);
}
std::unique_ptr<BeatRunner> makeNotesRunner(const Notes& action) { return std::make_unique<NotesRunner>(action); }

}  // namespace autoplay
