// Beats that stand still: wait for something, idle, press a key, click a button on screen.
#include <glm/geometric.hpp>

#include "game/autoplay/beat_runner.hpp"
#include "game/autoplay/conditions.hpp"

namespace autoplay {

namespace {
class WaitRunner : public BeatRunner {
 public:
  explicit WaitRunner(const Wait& a) : condition_(a.condition) {}
  Result step(BotContext& c) override { return c.conditions.holds(condition_, c) ? Result::Done : Result::Running; }
  std::string problem(BotContext&) const override { return "still waiting for " + Conditions::describe(condition_); }

 private:
  Condition condition_;
};

class IdleRunner : public BeatRunner {
 public:
  explicit IdleRunner(const Idle& a) : seconds_(a.seconds) {}
  Result step(BotContext& c) override { return c.beatTime >= seconds_ ? Result::Done : Result::Running; }
  std::string problem(BotContext&) const override { return "standing still"; }

 private:
  double seconds_;
};

class PressRunner : public BeatRunner {
 public:
  explicit PressRunner(const Press& a) : action_(a) {}
  Result step(BotContext& c) override {
    if (action_.hold <= 0) {
      c.input.tap(action_.key);
      return Result::Done;
    }
    const bool holding = c.beatTime < action_.hold;
    c.input.hold(action_.key, holding);
    return holding ? Result::Running : Result::Done;
  }
  std::string problem(BotContext&) const override { return "holding " + action_.key; }

 private:
  Press action_;
};

// Waits for the button to come to rest (menus slide in), points at it, and presses a frame later, as a hand on a
// mouse does, so hover effects play.
class ClickRunner : public BeatRunner {
 public:
  static constexpr float kSettleSeconds = 0.5f;  // a person's look at a menu before the click

  explicit ClickRunner(const Click& a) : label_(a.text) {}
  Result step(BotContext& c) override {
    if (pressed_) {
      c.input.hold("mouse 0", false);
      return Result::Done;
    }
    const ShownText* button = c.screen.button(label_);
    std::optional<glm::vec2> at;
    if (button && button->alpha > 0.98f) at = button->centre;  // fading in still
    const bool still = at && last_ && glm::distance(*at, *last_) < 0.5f;
    settled_ = still ? settled_ + c.dt : 0.0f;
    last_ = at;
    if (!at || settled_ < kSettleSeconds) {
      pointed_ = false;
      return Result::Running;
    }
    c.input.point(*at);
    if (pointed_) {
      c.input.hold("mouse 0", true);
      pressed_ = true;
    }
    pointed_ = true;
    return Result::Running;
  }
  std::string problem(BotContext&) const override { return "no button \"" + label_ + "\" on screen"; }

 private:
  std::string label_;
  std::optional<glm::vec2> last_;
  float settled_ = 0;
  bool pointed_ = false, pressed_ = false;
};
}  // namespace

std::unique_ptr<BeatRunner> makeWaitRunner(const Wait& action) { return std::make_unique<WaitRunner>(action); }
std::unique_ptr<BeatRunner> makeIdleRunner(const Idle& action) { return std::make_unique<IdleRunner>(action); }
std::unique_ptr<BeatRunner> makePressRunner(const Press& action) { return std::make_unique<PressRunner>(action); }
std::unique_ptr<BeatRunner> makeClickRunner(const Click& action) { return std::make_unique<ClickRunner>(action); }

}  // namespace autoplay
