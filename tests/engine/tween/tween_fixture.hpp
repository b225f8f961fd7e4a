#pragma once
// An engine with the tween module, accepting long frames so one frame can jump far along a timeline.
#include <string>
#include <vector>

#include "engine/tween/tween_module.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installTweenModule(*engine);
    engine->time().setMaximumDeltaTime(1000.0f);
  }
  // One frame of `seconds`: one tween update (plus the fixed steps it owes).
  void step(double seconds) { frames(1, seconds); }

  // A float tween target with a record of what happened to it.
  Tween floatTween(float end, float duration) {
    return tween::to<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  std::function<void()> note(std::string what) {
    return [this, what] { events.push_back(what); };
  }

  float value = 0.0f;
  std::vector<std::string> events;
};

}  // namespace ink::test
