#pragma once
// The shipped content booted headless, as the program runs it: every module installed, scene reads waited for at
// the end of the frame so activation lands on the same frame every run, and frames of a fixed step.
#include <functional>
#include <string>

#include "tests/game/support/game_fixture.hpp"

class FlowTest : public GameTest {
 protected:
  static constexpr double kStep = 1.0 / 40.0;

  void SetUp() override;

  // Loads "InitializeGame" and runs until the main menu is up.
  void boot();
  std::string activeScene() const;
  float now() const;
  // Steps until `done` holds, at most `maxFrames`; true when it held.
  bool runUntil(const std::function<bool()>& done, int maxFrames);
  void step(int count = 1) { frames(count, kStep); }
};
