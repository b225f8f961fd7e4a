#pragma once
// The booted game at the main menu, with helpers to read the heads-up layers and to make voiced lines from tones.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "framework/ui/ui_manager.hpp"
#include "tests/game/flow/flow_fixture.hpp"

class HudTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    boot();
  }

  // The controllers of type C still alive in `layer`, oldest first.
  template <class C>
  std::vector<C*> shownIn(std::string_view layer) {
    std::vector<C*> found;
    for (ink::Transform* child : hub().UIManager->Layer(layer).node().children())
      if (auto* c = child->gameObject().getComponent<C>())
        if (!c->IsDisposed) found.push_back(c);
    return found;
  }

  // A quiet mono tone of exactly `seconds` at 8 kHz.
  static ink::AssetPtr<ink::AudioClip> tone(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 8000.0));
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = 0.1f * std::sin(0.05f * i);
    return ink::AudioClip::fromSamples(std::move(samples), 1, 8000);
  }

  // Steps until `seconds` have passed since `start`.
  void runTo(float start, float seconds) {
    while (now() - start < seconds - 1e-4f) step();
  }
};
